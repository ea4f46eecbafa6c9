// The shipped pictures: every art name a record or the game's code cites is a file of the assets folder
// that the game's own readers accept, and every sheet keeps the rules its renderer relies on (one frame
// size, frames inside the picture, the picture's real size, known range names, the ranges the record's
// states play). Where each kind of name is looked for is written down in assets/README.md ("Art").

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ContentTestSupport.hpp"
#include "engine/armature/ArmatureData.hpp"
#include "engine/platform/Image.hpp"
#include "engine/storage/Files.hpp"
#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"

namespace content_test {
namespace {

namespace fs = std::filesystem;

// ---- where names are looked for ----

enum class Art {
    Picture,
    PixelSheet,
    Effect,
    Projectile,
    Weather,
    StagePiece,
    Backdrop,
    Armature,
    SpriteGroup
};

// These words appear in the problem texts and also form the first half of the keys in checked_.
// Two kinds must not share a word, or a name cited under both would be checked under the first one
// alone.
const char* KindName(Art kind) {
    switch (kind) {
        case Art::Picture:
            return "picture";
        case Art::PixelSheet:
            return "pixel sheet";
        case Art::Effect:
            return "effect";
        case Art::Projectile:
            return "projectile";
        case Art::Weather:
            return "weather item";
        case Art::StagePiece:
            return "stage piece";
        case Art::Backdrop:
            return "backdrop";
        case Art::Armature:
            return "armature";
        case Art::SpriteGroup:
            return "sprite group";
    }
    // Reached only by a value outside the enum. The switch has no default, which lets a compiler
    // warn when a new kind is added without a case here.
    return "?";
}

// The file that holds a name of the kind, relative to the assets folder.
std::string FileOf(Art kind, const std::string& name) {
    // Single pictures map straight to a PNG, the animated kinds to a JSON description that names
    // its own picture. An armature's name is used twice, as folder and as file:
    // "Armature_GasCloud" gives "armatures/Armature_GasCloud/Armature_GasCloud.json". A sprite
    // group is a folder directly under the assets folder.
    switch (kind) {
        case Art::Picture:
            return "sprites/ui/" + name + ".png";
        case Art::PixelSheet:
            return "sprites/units/" + name + ".json";
        case Art::Effect:
            return "sprites/effects/" + name + ".json";
        case Art::Projectile:
            return "sprites/projectiles/" + name + ".json";
        case Art::Weather:
            return "sprites/weather/" + name + ".json";
        case Art::StagePiece:
            return "sprites/stage/" + name + ".png";
        case Art::Backdrop:
            return "backdrops/" + name + "/backdrop.json";
        case Art::Armature:
            return "armatures/" + name + "/" + name + ".json";
        case Art::SpriteGroup:
            return name + "/TextureData.json";
    }
    return name;
}

// Names the game's code fixes (they are in no record): the effects, backdrop items and stage pieces the
// battle creates by name, and the interface pictures the windows look up.
struct FixedName {
    Art kind;
    const char* name;
};
// Several of these, such as "Trail01", "Trench" and "crate_open", fit no shape in NamesInCode, so
// the scan of the code would not pick them up. Those that do fit may stand here as well, because
// Cite checks a name once per kind.
const FixedName kCodeNames[] = {
    {Art::Effect, "BloodSplatterFX"},
    {Art::Effect, "BloodSplashFX"},
    {Art::Effect, "Trail01"},
    {Art::Effect, "DeadStateParticleSystem"},
    {Art::Weather, "RainItem"},
    {Art::Weather, "LeafItem"},
    {Art::Weather, "MistItem"},
    {Art::Weather, "BirdItem"},
    {Art::Weather, "SmokeItem"},
    {Art::StagePiece, "Trench"},
    {Art::StagePiece, "Roadblock"},
    {Art::StagePiece, "BossPosition"},
    {Art::Picture, "courage_points_icon"},
    {Art::Picture, "xp_icon"},
    {Art::Picture, "coin_icon"},
    {Art::Picture, "fuel_icon"},
    {Art::Picture, "cash_icon"},
    {Art::Picture, "quest_streak_token_icon"},
    {Art::Picture, "booster_production_icon"},
    {Art::Picture, "booster_shield_icon"},
    {Art::Picture, "booster_attack_icon"},
    {Art::Picture, "booster_reinforcement_icon"},
    {Art::Picture, "crate_military_icon"},
    {Art::Picture, "crate_legendary_icon"},
    {Art::Picture, "crate_booster_icon"},
    {Art::Picture, "item_thumb_bomber"},
    {Art::Picture, "crate_open"},
    {Art::Picture, "swipe_thumb"},
    {Art::Picture, "drag_n_drop_thumb"},
    {Art::Picture, "courage_resource_thumb"},
    {Art::Picture, "rage_points_resource_thumb"},
    {Art::Picture, "notif_icon_small"},
    {Art::Picture, "notif_icon_large"},
};

// String literals of the game's code (not the engine's) shaped like art names, with their kind: a name
// a window or the battle writes into the code is checked like a record's.
std::vector<std::pair<Art, std::string>> NamesInCode(const fs::path& sourceRoot) {
    // Matches a quoted text made wholly of letters, digits and underscores. A path with slashes,
    // or a name put together at run time, is therefore not found. The file is read as plain text,
    // so a quoted name inside a code comment counts too.
    static const std::regex literal("\"([A-Za-z0-9_]+)\"");
    // regex_match needs the whole literal to fit: "notif_icon_small" is a picture, since one more
    // word may follow "_icon", while "CoinIcon" fits nothing and is passed over.
    const std::pair<std::regex, Art> shapes[] = {
        {std::regex(
             "[a-z0-9_]*_icon(_[a-z0-9]+)?|thumb_[a-z0-9_]+|[a-z0-9_]+_thumb(_[0-9]+)?|avatar_[a-z0-9_]+"),
         Art::Picture},
        {std::regex("[A-Z][A-Za-z0-9]*FX"), Art::Effect},
        {std::regex("Pixel_[A-Za-z0-9]+"), Art::PixelSheet},
        {std::regex("Armature_[A-Za-z0-9]+"), Art::Armature},
        {std::regex("Projectile_[A-Za-z0-9]+"), Art::Projectile},
        {std::regex("BG_[0-9]+"), Art::Backdrop},
        {std::regex("(Rain|Snow|Leaf|Mist|Bird|Smoke)Item"), Art::Weather},
    };
    std::vector<std::pair<Art, std::string>> found;
    std::error_code error;
    // With the error code overloads, a folder that cannot be opened turns the iterator into the
    // end iterator. The walk then stops without throwing and keeps the names found so far.
    for (auto it = fs::recursive_directory_iterator(sourceRoot, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path& file = it->path();
        // rfind with position 0 is a "starts with" test on the path below the source root, so
        // "engine/platform/Image.hpp" is left out.
        if (file.lexically_relative(sourceRoot).string().rfind("engine", 0) == 0) continue;
        if (file.extension() != ".cpp" && file.extension() != ".hpp") continue;
        const std::string text = test_support::ReadRaw(file);
        for (auto m = std::sregex_iterator(text.begin(), text.end(), literal); m != std::sregex_iterator();
             ++m) {
            const std::string name = (*m)[1].str();
            for (const auto& [shape, kind] : shapes)
                if (std::regex_match(name, shape)) found.emplace_back(kind, name);
        }
    }
    // A name written in several places is in the list several times; Cite drops the repeats.
    return found;
}

// ---- what a record asks of its renderer ----

struct Needs {
    // The defaults ask for nothing. Cite passes Needs{} for an armature without a record, and
    // ArmatureOf then demands only the "Idle" animation.
    bool walks = false;
    bool attacks = false;
    bool dies = false;
    bool truck = false;
    int itemId = 0;
    std::string group;
};

// Two fields with similar names decide different things: hitPoints above 0 means the unit attacks,
// healthPoints above 0 means it can be killed. A record with 0 healthPoints therefore needs no
// death animation.
Needs NeedsOf(const Items& items, const Data::SceneItemData& record) {
    Needs n;
    n.itemId = record.itemId;
    n.walks = record.isWalkable;
    n.attacks = record.hitPoints > 0;
    n.dies = record.healthPoints > 0;
    // The loop runs to the end, so the last item with the id decides the group. If no item has it,
    // the group stays empty and UnitSheet treats the unit as neither troop nor boss.
    for (const auto& item : items._items)
        if (item->id == record.itemId) n.group = item->parentGroup;
    n.truck = n.group == "TRUCKS";
    return n;
}

// ---- the check ----

class ArtCheck {
public:
    ArtCheck(const Items& items, std::string assetsRoot) : items_(items), root_(std::move(assetsRoot)) {}

    // Collects every problem instead of stopping at the first, and returns an empty list when all
    // is well. Records come before the names from the code, so a picture cited by both is reported
    // under the record, which is easier to trace.
    std::vector<std::string> Run(const fs::path& sourceRoot) {
        for (const auto& record : items_._sceneItems) {
            const std::string where = "scene item " + std::to_string(record->itemId);
            const Needs needs = NeedsOf(items_, *record);
            const Data::RenderData& r = record->renderData;
            // Unlike Cite, this runs for every record, even when two share a sheet, because the
            // ranges and frame size asked for depend on the record: one unit may walk where
            // another stands still.
            if (!r.prefabPixelSpriteName.empty()) UnitSheet(r.prefabPixelSpriteName, needs, where);
            // The render helper takes the first renderer named, so an armature behind a pixel sheet is
            // never drawn; it is still checked when it is the one in use.
            else if (!r.prefabSpriteName.empty())
                Cite(Art::SpriteGroup, r.prefabSpriteName, where);
            else if (!r.armaturePrefabName.empty())
                ArmatureOf(r.armaturePrefabName, needs, where);
            // A record may leave these names empty; Cite ignores an empty name, so no test is
            // needed here.
            Cite(Art::Picture, r.thumbName, where + " thumbnail");
            Cite(Art::Picture, r.avatar, where + " avatar");
            if (record->attackFXs)
                for (const std::string& fx : *record->attackFXs)
                    Cite(Art::Effect, fx, where + " attack effect");
        }
        for (const auto& boss : items_._bossItems) {
            const std::string where = "boss " + std::to_string(boss->itemId);
            Cite(Art::Picture, boss->renderData.thumbName, where + " thumbnail");
            Cite(Art::Picture, boss->renderData.avatar, where + " avatar");
        }
        for (const auto& p : items_._projectileItems)
            Cite(Art::Projectile, p->prefabName, "projectile " + std::to_string(p->itemId));
        for (const auto& m : items_._missionItems)
            Cite(Art::Backdrop, m->bgPrefabName, "mission " + std::to_string(m->itemId));
        for (const auto& r : items_._resourceItems)
            Cite(Art::Picture, r->spriteName, "resource " + std::to_string(r->itemId));
        for (const auto& b : items_._boosterPackItems)
            Cite(Art::Picture, b->spriteName, "booster " + std::to_string(b->itemId));
        for (const auto& c : items_._crateItems)
            Cite(Art::Picture, c->spriteName, "crate " + std::to_string(c->itemId));
        for (const auto& l : items_._locationItems)
            Cite(Art::Picture, l->thumb, "location " + std::to_string(l->itemId));
        for (const auto& s : items_._shopItems)
            Cite(Art::Picture, s->spriteName, "shop offer " + std::to_string(s->itemId));
        for (const auto& g : items_._otherGamesItems) {
            // The thumb field holds a comma-separated list. For "a,b" (size 3) the first pass
            // cites "a" and moves start to 2; the second finds no comma, takes 3 as the end, cites
            // "b" and sets start to 4, which ends the loop. An empty field, or a trailing comma,
            // yields an empty name that Cite ignores.
            std::size_t start = 0;
            while (start <= g->thumb.size()) {
                const std::size_t comma = std::min(g->thumb.find(',', start), g->thumb.size());
                Cite(Art::Picture, g->thumb.substr(start, comma - start),
                     "other game " + std::to_string(g->itemId));
                start = comma + 1;
            }
        }
        for (const FixedName& fixed : kCodeNames)
            Cite(fixed.kind, fixed.name, "the game's code");
        for (const auto& [kind, name] : NamesInCode(sourceRoot))
            Cite(kind, name, "the game's code");
        return problems_;
    }

private:
    // Keeps the problems in the order they were found and each text once: a range listed three
    // times breaks the same rule twice but gives one line.
    void Bad(const std::string& text) {
        if (std::find(problems_.begin(), problems_.end(), text) == problems_.end()) problems_.push_back(text);
    }

    std::string Path(const std::string& relative) const { return (fs::path(root_) / relative).string(); }

    // The decoded size of a picture of the assets folder, once per file; false (and a problem) when the
    // game's image reader refuses it.
    bool Picture(const std::string& relative, const std::string& where, engine::Image* out = nullptr) {
        // Failures are cached as well. A refused picture stays in the map with width -1, so a
        // later citation gets false without another read and without a second problem; the text
        // names only the first place that cited it.
        auto found = images_.find(relative);
        if (found == images_.end()) {
            engine::Image image;
            std::vector<std::uint8_t> bytes;
            if (!engine::Files::ReadAllBytes(Path(relative), bytes)) {
                Bad(where + ": " + relative + " does not exist");
                image.width = image.height = -1;
            } else if (!engine::ImageCodec::Decode(bytes, image)) {
                Bad(where + ": " + relative + " is not a picture the game can read");
                // Set here because a failed decode may have left some size in the image, and a
                // negative width is what marks the entry as refused.
                image.width = image.height = -1;
            }
            found = images_.emplace(relative, std::move(image)).first;
        }
        if (found->second.width < 0) return false;
        // The caller gets its own copy, so Sheet may move the image onward while the cached one
        // stays intact.
        if (out) *out = found->second;
        return true;
    }

    bool Json(const std::string& relative, const std::string& where, JsonValue& out) {
        std::string text;
        if (!engine::Files::ReadAllText(Path(relative), text)) {
            Bad(where + ": " + relative + " does not exist");
            return false;
        }
        std::string error;
        out = JsonValue::Parse(text, error);
        // Text that parses but has an array or a plain value at its root is refused too, since the
        // callers go on to read named members from it.
        if (!error.empty() || !out.IsObject()) {
            Bad(where + ": " + relative + " is not a JSON object (" + error + ")");
            return false;
        }
        return true;
    }

    // Entry point for a name without further demands. The key joins kind and name, so one name can
    // be checked as a picture and again as an effect, but only the first citation of a pair does
    // any work. The problem texts therefore name that first place, not every user of the picture.
    void Cite(Art kind, const std::string& name, const std::string& where) {
        if (name.empty()) return;
        const std::string key = std::string(KindName(kind)) + " " + name;
        if (!checked_.insert(key).second) return;
        const std::string at = where + " cites the " + key;
        switch (kind) {
            case Art::Picture:
            case Art::StagePiece:
                Picture(FileOf(kind, name), at);
                break;
            case Art::PixelSheet:
                // No record is known here, so only the rules of the sheet itself apply. The ranges
                // a unit's states need, its frame size and its pivot are checked in UnitSheet.
                Sheet(FileOf(kind, name), at, "Idle", kUnitTags, nullptr);
                break;
            case Art::Effect:
            case Art::Projectile:
            case Art::Weather:
                Sheet(FileOf(kind, name), at, "Play", kPlayTags, nullptr);
                break;
            case Art::Backdrop:
                Backdrop(name, at);
                break;
            case Art::Armature:
                ArmatureOf(name, Needs{}, at);
                break;
            case Art::SpriteGroup:
                // Only the presence of the description is tested; neither its content nor the
                // pictures beside it are read.
                if (!engine::Files::Exists(Path(FileOf(kind, name))))
                    Bad(at + ": " + FileOf(kind, name) + " does not exist");
                break;
        }
    }

    struct Tag {
        std::string name;
        // Both ends belong to the range, counted from 0, so a range of one frame has from equal to
        // to.
        int from = 0, to = 0;
    };
    struct SheetInfo {
        // Filled by Sheet only when it returns true. The frame size is that of frame 0, and meta
        // is kept so that UnitSheet can read the pivot and the gun point.
        int frameW = 0, frameH = 0;
        std::vector<Tag> tags;
        JsonValue meta;
    };
    // The names a unit sheet may use, not those it must have. UnitSheet demands the ones the
    // record's states play; "DieBack" is allowed but never demanded.
    static inline const std::set<std::string> kUnitTags = {"Idle",  "Run", "Attack",
                                                           "Shake", "Die", "DieBack"};
    static inline const std::set<std::string> kPlayTags = {"Play"};

    // 32.0 counts as whole, 31.5 does not, and a value that is not a number fails before its
    // numeric value is looked at.
    static bool Whole(const JsonValue& v) {
        return v.IsNumber() && std::floor(v.NumericValue()) == v.NumericValue();
    }
    // The cast drops a fraction, 31.9 becoming 31, so Whole has to be asked wherever a fraction
    // must be refused.
    static int Int(const JsonValue& v) { return static_cast<int>(v.NumericValue()); }

    // The rules of a sheet description and its pictures; false when the description is unusable.
    bool Sheet(const std::string& relative, const std::string& where, const std::string& firstTag,
               const std::set<std::string>& allowed, SheetInfo* info) {
        // Two levels of failure: without usable frames or a sheet size the later steps have no
        // numbers to work with, so the method reports and returns false. Other broken rules are
        // added to the problems and the checks go on. A return of true therefore means the
        // description could be read, not that it kept every rule.
        JsonValue doc;
        if (!Json(relative, where, doc)) return false;
        const std::string at = where + ": " + relative;
        const JsonValue frames = doc.Get("frames");
        const JsonValue meta = doc.Get("meta");
        if (!frames.IsArray() || frames.Count() == 0) {
            Bad(at + " has no \"frames\" array");
            return false;
        }
        const JsonValue size = meta.Get("size");
        if (!Whole(size.Get("w")) || !Whole(size.Get("h")) || Int(size.Get("w")) <= 0 ||
            Int(size.Get("h")) <= 0) {
            Bad(at + " has no \"meta\".\"size\"");
            return false;
        }
        const int sheetW = Int(size.Get("w")), sheetH = Int(size.Get("h"));
        if (sheetW > 2048 || sheetH > 2048) Bad(at + " is larger than 2048x2048");
        int fw = -1, fh = -1;
        for (std::size_t i = 0; i < frames.Count(); ++i) {
            const JsonValue f = frames.At(i).Get("frame");
            if (!Whole(f.Get("x")) || !Whole(f.Get("y")) || !Whole(f.Get("w")) || !Whole(f.Get("h"))) {
                Bad(at + " frame " + std::to_string(i) + " is not {x, y, w, h} in whole pixels");
                return false;
            }
            const int x = Int(f.Get("x")), y = Int(f.Get("y")), w = Int(f.Get("w")), h = Int(f.Get("h"));
            // Frame 0 sets the size all later frames are held to, so it can never be reported as
            // differing itself.
            if (i == 0) fw = w, fh = h;
            if (w != fw || h != fh)
                Bad(at + " frame " + std::to_string(i) + " is " + std::to_string(w) + "x" +
                    std::to_string(h) + ", not the " + std::to_string(fw) + "x" + std::to_string(fh) +
                    " of frame 0");
            // A frame may touch the far edge: x 64 with width 32 ends at 96 and fits a sheet 96
            // wide, while x 65 does not.
            if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > sheetW || y + h > sheetH)
                Bad(at + " frame " + std::to_string(i) + " lies outside the " + std::to_string(sheetW) + "x" +
                    std::to_string(sheetH) + " sheet");
        }
        std::vector<Tag> tags;
        std::set<std::string> seen;
        for (const JsonValue& t : meta.Get("frameTags").Elements()) {
            Tag tag{t.Get("name").Text(), Int(t.Get("from")), Int(t.Get("to"))};
            if (!allowed.count(tag.name)) Bad(at + " has a range \"" + tag.name + "\" no state plays");
            if (!seen.insert(tag.name).second) Bad(at + " names the range \"" + tag.name + "\" twice");
            // The last usable index is one less than the number of frames: with 4 frames, 0 to 3
            // passes and 0 to 4 is reported.
            if (!Whole(t.Get("from")) || !Whole(t.Get("to")) || tag.from < 0 || tag.from > tag.to ||
                tag.to >= static_cast<int>(frames.Count()))
                Bad(at + " range \"" + tag.name + "\" is not a range of its " +
                    std::to_string(frames.Count()) + " frames");
            // A range with a fault is still kept, so that UnitSheet does not also report it as
            // absent.
            tags.push_back(tag);
        }
        // The allowed set has no order, so the place of the first range is checked apart. The test
        // for empty must come first, because front() on an empty vector is undefined.
        if (tags.empty() || tags.front().name != firstTag)
            Bad(at + " does not list the range \"" + firstTag + "\" first");
        // The pictures the description names (a unit sheet has one per side, in one layout).
        std::vector<engine::Image> pictures;
        for (const char* key : {"image", "enemyImage"}) {
            const std::string image = meta.Get(key).Text();
            if (image.empty()) {
                // Only "image" is required. A sheet without "enemyImage" is accepted and has one
                // picture.
                if (std::string(key) == "image") Bad(at + " names no \"image\"");
                continue;
            }
            // The description names its pictures relative to its own folder:
            // "Pixel_Sniper_enemy.png" named in sprites/units is looked up as
            // "sprites/units/Pixel_Sniper_enemy.png".
            const std::string picture = (fs::path(relative).parent_path() / image).string();
            engine::Image decoded;
            // Picture has already noted the problem. Skipping here avoids a second one about the
            // size of an image that was never decoded.
            if (!Picture(picture, at, &decoded)) continue;
            if (decoded.width != sheetW || decoded.height != sheetH)
                Bad(at + ": " + picture + " is " + std::to_string(decoded.width) + "x" +
                    std::to_string(decoded.height) + ", not the " + std::to_string(sheetW) + "x" +
                    std::to_string(sheetH) + " of \"meta\".\"size\"");
            pictures.push_back(std::move(decoded));
        }
        // Both pictures are in the list only if both were named and decoded, so a sheet with one
        // side, or with a refused picture, is not compared. The test is on the decoded pixels, so
        // two differently compressed files with the same image are still caught.
        if (pictures.size() == 2 && pictures[0].pixels == pictures[1].pixels)
            Bad(at + ": the enemy's picture is the player's; the sides cannot be told apart");
        if (info) {
            info->frameW = fw;
            info->frameH = fh;
            info->tags = tags;
            info->meta = meta;
        }
        return true;
    }

    // A unit's sheet: the sheet rules, the frame size of its kind, and the ranges its states play.
    void UnitSheet(const std::string& name, const Needs& needs, const std::string& where) {
        SheetInfo info;
        const std::string file = FileOf(Art::PixelSheet, name);
        // The result of insert is not looked at, since each record needs its own pass. The entry
        // only keeps a later citation of the same sheet from the game's code from checking it
        // again.
        checked_.insert(std::string(KindName(Art::PixelSheet)) + " " + name);
        const std::string at = where + " cites the pixel sheet " + name;
        // When the description cannot be used, info holds nothing to judge, so the unit's own
        // rules are skipped; Sheet has already said why.
        if (!Sheet(file, at, "Idle", kUnitTags, &info)) return;
        auto has = [&](const char* tag) {
            return std::any_of(info.tags.begin(), info.tags.end(),
                               [&](const Tag& t) { return t.name == tag; });
        };
        if (!has("Idle")) Bad(at + ": " + file + " has no range \"Idle\"");
        if (needs.walks && !has("Run")) Bad(at + ": " + file + " has no range \"Run\", and the unit walks");
        if (needs.attacks && !has("Attack"))
            Bad(at + ": " + file + " has no range \"Attack\", and the unit attacks");
        if (needs.dies && !has("Die"))
            Bad(at + ": " + file + " has no range \"Die\", and the unit can be killed");
        if (needs.truck && !has("Shake"))
            Bad(at + ": " + file + " has no range \"Shake\", and the unit is a truck");
        const bool troop = needs.group == "PLAYER_TROOPS" || needs.group == "ENEMY_TROOPS";
        // An id without a scene item gives a null record here, which counts as not a vehicle.
        const auto record = items_.GetSceneItemById(needs.itemId);
        const bool vehicle = record && record->isVehicle;
        const std::string size = std::to_string(info.frameW) + "x" + std::to_string(info.frameH);
        // The kinds overlap, so the order and the repeated tests of vehicle matter. A vehicle in
        // PLAYER_TROOPS with 96x48 frames passes this first test and falls through to the next
        // ones; without "!vehicle" there, it would be reported for not being 32x32.
        if (vehicle && (info.frameW != 96 || info.frameH != 48))
            Bad(at + ": frames of " + size + ", and vehicles and trucks are 96x48");
        else if (troop && !vehicle && !((info.frameW == 32 || info.frameW == 48) && info.frameH == 32))
            Bad(at + ": frames of " + size + ", and troops are 32x32 (crews 48x32)");
        else if (needs.group == "BOSS_UNITS" && (info.frameW > 192 || info.frameH > 96))
            Bad(at + ": frames of " + size + ", and bosses are at most 192x96");
        else if (!troop && !vehicle && needs.group != "BOSS_UNITS" && (info.frameW > 128 || info.frameH > 96))
            Bad(at + ": frames of " + size + ", and structures and battle items are at most 128x96");
        // Both points are measured inside one frame, not on the sheet. "pivot" is required, while
        // a sheet without "gunPoint" is accepted.
        for (const char* point : {"pivot", "gunPoint"}) {
            const JsonValue p = info.meta.Get(point);
            if (p.IsNone()) {
                if (std::string(point) == "pivot") Bad(at + ": " + file + " has no \"pivot\"");
                continue;
            }
            const int x = Int(p.Get("x")), y = Int(p.Get("y"));
            // The far edges are allowed: in a frame 32 high a pivot with y 32 lies on the bottom
            // edge and passes, 33 does not.
            if (x < 0 || y < 0 || x > info.frameW || y > info.frameH)
                Bad(at + ": " + file + " \"" + point + "\" lies outside the frame");
        }
    }

    void ArmatureOf(const std::string& name, const Needs& needs, const std::string& where) {
        // Marked as checked without asking whether it already was, as in UnitSheet: each record
        // brings its own needs.
        checked_.insert(std::string(KindName(Art::Armature)) + " " + name);
        const std::string at = where + " cites the armature " + name;
        // Tested before loading, so a missing file is named as such instead of appearing as a
        // refusal by the reader.
        if (!engine::Files::Exists(Path(FileOf(Art::Armature, name)))) {
            Bad(at + ": " + FileOf(Art::Armature, name) + " does not exist");
            return;
        }
        std::shared_ptr<const engine::ArmatureData> data;
        {
            // Catches what the reader logs while it loads, so that its last line can be given as
            // the reason for a refusal. It must exist before Load is called.
            test_support::LogCapture log;
            // Load takes a name, not a path, and looks in the folder set through
            // Files::SetStreamingAssetsPath. That has to be the same folder as root_, which
            // CheckFolder sees to.
            data = engine::ArmatureData::Load(name);
            if (!data) {
                Bad(at +
                    ": the armature reader refuses it: " + (log.lines.empty() ? "" : log.lines.back().text));
                return;
            }
        }
        auto animation = [&](const char* n) {
            return std::any_of(data->animations().begin(), data->animations().end(),
                               [&](const engine::AnimationData& a) { return a.name == n; });
        };
        auto bone = [&](const char* n) {
            return std::any_of(data->bones().begin(), data->bones().end(),
                               [&](const engine::BoneData& b) { return b.name == n; });
        };
        if (!animation("Idle")) Bad(at + " has no animation \"Idle\"");
        if (needs.walks && !animation("Run")) Bad(at + " has no animation \"Run\", and the unit walks");
        if (needs.attacks && !animation("Attack"))
            Bad(at + " has no animation \"Attack\", and the unit attacks");
        if (needs.truck && !animation("Shake"))
            Bad(at + " has no animation \"Shake\", and the unit is a truck");
        // Death can be shown in two ways: one "Destroy" animation, or the pair "FallBack" and
        // "FallFront". One half of the pair is not enough.
        if (needs.dies && !animation("Destroy") && !(animation("FallBack") && animation("FallFront")))
            Bad(at +
                " has neither \"Destroy\" nor \"FallBack\" and \"FallFront\", and the unit can be killed");
        // The gas cloud attacks through its two emitters; every other attacker fires from its muzzle.
        constexpr int kGasCloud = 66, kNest = 75, kFieldGun = 90;
        // The gas cloud is excused from "GunPoint" by this branch. Its two bones are asked for
        // whether or not the record says it attacks.
        if (needs.itemId == kGasCloud) {
            if (!bone("ParticleLeft") || !bone("ParticleRight"))
                Bad(at + " lacks the bones of its two emitters");
        } else if (needs.attacks && !bone("GunPoint")) {
            Bad(at + " has no bone \"GunPoint\", and the unit attacks");
        }
        // A test of its own, not a further else: a nest or field gun that attacks needs "GunPoint"
        // from the branch above and "GunnerPosition" as well.
        if ((needs.itemId == kNest || needs.itemId == kFieldGun) && !bone("GunnerPosition"))
            Bad(at + " has no bone \"GunnerPosition\" for its crew");
    }

    void Backdrop(const std::string& name, const std::string& where) {
        JsonValue doc;
        const std::string file = FileOf(Art::Backdrop, name);
        if (!Json(file, where, doc)) return;
        const JsonValue layers = doc.Get("layers");
        if (!layers.IsArray() || layers.Count() == 0) {
            Bad(where + ": " + file + " has no layers");
            return;
        }
        // Becomes true when at least one layer is opaque and has relative velocity exactly 1. The
        // exact comparison works because 1 has an exact float value; a layer at 0.99 does not
        // count as ground.
        bool ground = false;
        for (const JsonValue& layer : layers.Elements()) {
            const std::string picture = "backdrops/" + name + "/" + layer.Get("image").Text();
            engine::Image decoded;
            // The size is compared only after the picture was decoded, so a missing layer gives
            // one problem, not two.
            if (Picture(picture, where, &decoded) &&
                (decoded.width != Int(layer.Get("width")) || decoded.height != Int(layer.Get("height"))))
                Bad(where + ": " + picture + " is not the size " + file + " gives");
            const float v = layer.Get("relativeVelocity").NumericValue();
            if (!layer.Get("relativeVelocity").IsNumber() || v < 0 || v > 1)
                Bad(where + ": " + picture + " has no relative velocity from 0 to 1");
            ground = ground || (v == 1 && layer.Get("opaque").BoolValue());
        }
        if (!ground) Bad(where + ": " + file + " has no opaque layer fixed in the world (the ground)");
        // An optional picture. The description gives no size to hold it to, so it only has to be
        // readable, and Picture records the problem itself if it is not.
        if (!doc.Get("cloudyBack").Text().empty())
            Picture("backdrops/" + name + "/" + doc.Get("cloudyBack").Text(), where);
    }

    // Held by reference, so the items must outlive the check. CheckFolder builds the check and
    // runs it within one expression.
    const Items& items_;
    std::string root_;
    std::vector<std::string> problems_;
    // Keys of the form "picture coin_icon", written by Cite, UnitSheet and ArmatureOf; only Cite
    // skips its work because of them.
    std::set<std::string> checked_;
    // Decoded pictures and refusals by path relative to the assets folder. They are kept for the
    // whole run, so a new check is needed to see a file that has changed since.
    std::map<std::string, engine::Image> images_;
};

fs::path SourceRoot() {
    // Steps from the assets folder to "src" beside it. The macro must not end with a slash:
    // parent_path would then remove just the slash, and the result would lie inside the assets
    // folder.
    return fs::path(LANEWAR_SOURCE_ASSETS).parent_path() / "src";
}

// Runs the check against another assets folder; the armature reader takes its files from there too.
std::vector<std::string> CheckFolder(const std::string& root) {
    // Armatures are cached, so one loaded earlier from another folder would hide damage in this
    // one. The cache is cleared again at the end, after the path is set back, so that later tests
    // do not get armatures of a temporary copy.
    engine::ArmatureData::ClearCache();
    engine::Files::SetStreamingAssetsPath(root);
    std::vector<std::string> problems;
    {
        test_support::LogCapture quiet;
        // Only the pictures come from root. The records and the scanned code are the shipped ones
        // for every folder, so a copy is held to the same citations.
        problems = ArtCheck(Shipped(), root).Run(SourceRoot());
    }
    engine::Files::SetStreamingAssetsPath(LANEWAR_SOURCE_ASSETS);
    engine::ArmatureData::ClearCache();
    return problems;
}

// A copy of the shipped pictures (the folders the check reads) in a temporary folder.
void CopyArt(const fs::path& to) {
    // The target folder must exist and must not contain these folders' files yet: copy creates the
    // last folder of the path but not its parents, and without an overwrite option it throws on a
    // file that is already there.
    for (const char* folder : {"sprites", "backdrops", "armatures"})
        fs::copy(fs::path(LANEWAR_SOURCE_ASSETS) / folder, to / folder, fs::copy_options::recursive);
    // The sprite groups, each in a folder of its own name.
    for (const auto& entry : fs::directory_iterator(LANEWAR_SOURCE_ASSETS))
        if (entry.is_directory() && entry.path().filename().string().rfind("Sprites_", 0) == 0)
            fs::copy(entry.path(), to / entry.path().filename(), fs::copy_options::recursive);
}

// Looks for a part of a text, so a case can leave out who cited the picture. Further problems
// caused by the same damage do no harm.
bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

TEST(ShippedArt, EveryCitedPictureExistsAndKeepsItsFormat) {
    EXPECT_TRUE(NoProblems(CheckFolder(LANEWAR_SOURCE_ASSETS), "the shipped pictures"));
}

// The check names what is wrong, whichever rule a picture breaks: a table of damages to a copy of the
// shipped pictures, each with the words its problem must contain.
TEST(ShippedArt, TheCheckFindsEachKindOfDamage) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the folder to
        // damage reaches them as the argument.
        void (*damage)(const fs::path& root);
        const char* expected;
    };
    const Case cases[] = {
        {"a removed thumbnail", [](const fs::path& r) { fs::remove(r / "sprites/ui/thumb_rifleman.png"); },
         "sprites/ui/thumb_rifleman.png does not exist"},
        {"a removed enemy picture",
         [](const fs::path& r) { fs::remove(r / "sprites/units/Pixel_Sniper_enemy.png"); },
         "sprites/units/Pixel_Sniper_enemy.png does not exist"},
        {"a removed effect", [](const fs::path& r) { fs::remove(r / "sprites/effects/BloodSplashFX.json"); },
         "sprites/effects/BloodSplashFX.json does not exist"},
        {"a removed backdrop layer", [](const fs::path& r) { fs::remove(r / "backdrops/BG_3/ground.png"); },
         "backdrops/BG_3/ground.png does not exist"},
        {"a removed armature atlas",
         [](const fs::path& r) { fs::remove(r / "armatures/Armature_GasCloud/atlas.png"); },
         "armature Armature_GasCloud: the armature reader refuses it"},
        {"a picture that is not a PNG",
         [](const fs::path& r) { test_support::WriteRaw(r / "sprites/ui/coin_icon.png", "not a picture"); },
         "coin_icon.png is not a picture the game can read"},
        {"a frame of another size",
         [](const fs::path& r) {
             const fs::path f = r / "sprites/units/Pixel_Officer.json";
             std::string text = test_support::ReadRaw(f);
             const std::string from = "{\"frame\": {\"x\": 32, \"y\": 0, \"w\": 32, \"h\": 32}}";
             // Only the width changes, from 32 to 30, so the frame still lies inside the sheet and
             // just the rule of equal sizes is broken. If the sheet no longer holds this exact
             // text, find gives npos and replace throws, which fails the test instead of leaving
             // the file undamaged.
             text.replace(text.find(from), from.size(),
                          "{\"frame\": {\"x\": 32, \"y\": 0, \"w\": 30, \"h\": 32}}");
             test_support::WriteRaw(f, text);
         },
         "Pixel_Officer.json frame 1 is 30x32, not the 32x32 of frame 0"},
        {"a range name no state plays",
         [](const fs::path& r) {
             const fs::path f = r / "sprites/units/Pixel_Grenadier.json";
             std::string text = test_support::ReadRaw(f);
             // 5 is the length of "Run" with its two quotes. The first occurrence is replaced, so
             // the sheet loses one range its states may play and gains one that is not in
             // kUnitTags.
             text.replace(text.find("\"Run\""), 5, "\"Walk\"");
             test_support::WriteRaw(f, text);
         },
         "has a range \"Walk\" no state plays"},
        {"a sheet size that is not the picture's",
         [](const fs::path& r) {
             const fs::path f = r / "sprites/units/Pixel_Bunker.json";
             // "[^}]*" runs up to the first closing brace, which covers the size object because
             // nothing is nested in it. The frames then lie outside the 100x100 sheet as well, but
             // the case looks only for the text about the picture's size.
             const std::regex size("\"size\": \\{[^}]*\\}");
             test_support::WriteRaw(
                 f, std::regex_replace(test_support::ReadRaw(f), size, "\"size\": {\"w\": 100, \"h\": 100}"));
         },
         "Pixel_Bunker.png is 576x144, not the 100x100 of \"meta\".\"size\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case damages a fresh copy, so one damage cannot bring about the problem another
        // case expects.
        test_support::TempFolder copy;
        CopyArt(copy.path());
        c.damage(copy.path());
        const std::vector<std::string> problems = CheckFolder(copy.path().string());
        EXPECT_TRUE(Mentions(problems, c.expected)) << ::testing::PrintToString(problems);
    }
}

// An untouched copy passes, so the damages above are what the check reports, not the copy.
TEST(ShippedArt, AnUntouchedCopyPasses) {
    test_support::TempFolder copy;
    CopyArt(copy.path());
    EXPECT_TRUE(NoProblems(CheckFolder(copy.path().string()), "a copy of the shipped pictures"));
}

}  // namespace
}  // namespace content_test
