// The texture loader against a cpp-httplib server on 127.0.0.1, its memory and disk caches, and the
// address rules.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/AppTestSupport.hpp"
#include "engine/render/Texture.hpp"

namespace app_test {
namespace {

// A 3 x 2 PNG whose bottom-left pixel is red.
std::vector<std::uint8_t> SmallPng() {
    const std::uint32_t pixels[6] = {0x0000FFFF, 0x00FF00FF, 0xFFFFFFFF, 0xFF0000FF, 0x000000FF, 0x808080FF};
    return engine::Texture::FromPixels(3, 2, pixels)->EncodeToPNG();
}

class ImageServer {
public:
    ImageServer() {
        const std::vector<std::uint8_t> png = SmallPng();
        const std::string body(png.begin(), png.end());
        server_.Get("/image.png", [this, body](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(body, "image/png");
        });
        server_.Get("/missing.png", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server_.Get("/text.png", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content("this is not an image", "image/png");
        });
        port = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ImageServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
    }

    std::atomic<int> hits{0};
    int port = 0;

private:
    httplib::Server server_;
    std::thread thread_;
};

class TextureLoaderTest : public AppTest {
protected:
    // Runs frames (with a short real pause each, so the server thread answers) until `done` holds.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 500; ++i) {
            if (done()) return true;
            host->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // Loads an address; the texture the callback received (null for none), once it was called.
    std::shared_ptr<engine::Texture> Load(const std::string& address) {
        bool called = false;
        std::shared_ptr<engine::Texture> got;
        IO::TryGetTextureFromPath(address, [&](std::shared_ptr<engine::Texture> t) {
            called = true;
            got = std::move(t);
        });
        EXPECT_TRUE(RunUntil([&] { return called; })) << address;
        return got;
    }

    static bool FolderEmpty(const std::string& path) {
        std::error_code ec;
        return !std::filesystem::exists(path, ec) || std::filesystem::is_empty(path, ec);
    }

    ImageServer server;
};

TEST_F(TextureLoaderTest, AnHttpImageIsDownloadedOnceThenServedFromMemoryAtOnce) {
    const std::string url = server.Url("/image.png");
    const auto first = Load(url);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 3);
    EXPECT_EQ(first->height(), 2);
    EXPECT_EQ(first->GetPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(server.hits.load(), 1);

    // Cached: the callback runs inside the call, with the same texture, and nothing is fetched.
    std::shared_ptr<engine::Texture> second;
    IO::TryGetTextureFromPath(url, [&](std::shared_ptr<engine::Texture> t) { second = std::move(t); });
    EXPECT_EQ(second, first);
    host->Frames(5);
    EXPECT_EQ(server.hits.load(), 1);
    // Plain http is never kept on disk.
    EXPECT_TRUE(FolderEmpty(IO::DiskCacheFolder()));
}

TEST_F(TextureLoaderTest, FailedDownloadsAndNonImagesGiveNullAndCacheNothing) {
    for (const char* path : {"/missing.png", "/text.png"}) {
        SCOPED_TRACE(path);
        const std::string url = server.Url(path);
        EXPECT_EQ(Load(url), nullptr);
        EXPECT_FALSE(IO::cachedTextures().contains(url));
    }
    // A refused connection.
    EXPECT_EQ(Load("http://127.0.0.1:1/none.png"), nullptr);
    // A failed https download writes nothing to disk.
    EXPECT_EQ(Load("https://127.0.0.1:1/none.png"), nullptr);
    EXPECT_TRUE(FolderEmpty(IO::DiskCacheFolder()));
}

TEST_F(TextureLoaderTest, HttpsImagesAreReadFromTheirHashedDiskCopyWithoutDownloading) {
    // A later run: the disk copy of an https address exists (nothing listens at that port).
    const std::string url = "https://127.0.0.1:1/promo/../../banner.png?size=big";
    const std::string copy = IO::DiskCachePath(url);
    EXPECT_EQ(copy, IO::DiskCacheFolder() + "/" + IO::Sha256Hex(url) + ".png");
    EXPECT_EQ(IO::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::vector<std::uint8_t> png = SmallPng();
    ASSERT_TRUE(IO::SaveData(copy, png));

    const auto texture = Load(url);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    // The name never comes from the address: only the one hashed file exists under the cache folder.
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(TextureLoaderTest, LocalFilesLoadAndOtherSchemesAreRefused) {
    const std::string file = folder + "/picture.png";
    ASSERT_TRUE(IO::SaveData(file, SmallPng()));
    EXPECT_NE(Load(file), nullptr);
    EXPECT_EQ(Load(folder + "/absent.png"), nullptr);

    LogRecorder log;
    EXPECT_EQ(Load("file://" + file), nullptr);
    EXPECT_EQ(Load("ftp://127.0.0.1/picture.png"), nullptr);
    EXPECT_TRUE(log.Contains("only http, https and files are loaded"));
    EXPECT_FALSE(IO::cachedTextures().contains("file://" + file));
}

TEST_F(TextureLoaderTest, TheCatalogueAsksTheLoaderForThePromotionImages) {
    ASSERT_TRUE(Items::tryGetTextureFromPath);
    const std::string url = server.Url("/image.png");
    std::shared_ptr<engine::Texture> got;
    Items::tryGetTextureFromPath(url, [&](std::shared_ptr<engine::Texture> t) { got = std::move(t); });
    ASSERT_TRUE(RunUntil([&] { return got != nullptr; }));
    EXPECT_EQ(IO::cachedTextures().at(url), got);
}

}  // namespace
}  // namespace app_test
