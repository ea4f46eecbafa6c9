/*
 * Turns anchors, pivot, anchored position and size delta into a local rectangle and local
 * position, relative to the parent's rectangle. Setters store their inputs and end in
 * ApplyGeometry, which writes the position to the base Transform and passes a changed rectangle
 * down to the children. OnTransformChanged works the other way, folding a position written
 * straight to the transform back into the anchored position. The flag writing_ and the remembered
 * writtenLocal_ keep the two directions apart.
 */
#include "engine/ui/core/RectTransform.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

RectTransform::RectTransform(GameObject& owner) : Transform(owner) {
    // Recorded now so that the first change notification is not taken for a re-parenting.
    lastParent_ = owner.parent();
}

RectTransform* RectTransform::Of(const GameObject& object) {
    return dynamic_cast<RectTransform*>(&object.transform());
}

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (auto* rt = Of(object)) return *rt;
    RectTransform& rt = object.ReplaceTransform<RectTransform>();
    // ApplyGeometry derives the local position from the anchored one, so it starts from where the
    // object already is.
    rt.anchoredPosition_ = Vector2(rt.localPosition());
    rt.writtenLocal_ = rt.localPosition();
    rt.Recompute();
    // The children cached their world placement against the old transform.
    for (GameObject* child : object.children()) {
        child->transform().MarkDirty();
        if (auto* crt = Of(*child)) crt->Recompute();
    }
    return rt;
}

Rect RectTransform::ParentRect() const {
    const GameObject* p = gameObject().parent();
    if (p == nullptr) return {};
    const RectTransform* prt = Of(*p);
    // A plain Transform parent gives the same default rectangle as no parent.
    return prt ? prt->rect_ : Rect{};
}

void RectTransform::Recompute() {
    ApplyGeometry(false);
}

// With force, the children are recomputed even when the rectangle comes out unchanged.
void RectTransform::ApplyGeometry(bool force) {
    const Rect pr = ParentRect();
    const Vector2 psize{pr.width, pr.height};
    // Per axis: parent width 800 and anchors 0.25 to 0.75 span 400; a size delta of -20 makes the
    // width 380, and pivot 0.5 puts the rectangle at -190 to 190 around the origin.
    const Vector2 span{psize.x * (anchorMax_.x - anchorMin_.x), psize.y * (anchorMax_.y - anchorMin_.y)};
    const Vector2 size = span + sizeDelta_;
    const Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};

    const Vector2 aMin{pr.x + psize.x * anchorMin_.x, pr.y + psize.y * anchorMin_.y};
    // The anchored position is measured from this point, which lies at the pivot's fraction of the
    // anchor span.
    const Vector2 ref{aMin.x + span.x * pivot_.x, aMin.y + span.y * pivot_.y};
    const Vector3 old = localPosition();
    const Vector3 local{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, old.z};

    const bool rectChanged = !(r == rect_);
    rect_ = r;
    lastParent_ = gameObject().parent();
    if (rectChanged) ++rectVersion_;
    if (!(local == old)) {
        writtenLocal_ = local;
        // SetLocalPosition may call back into OnTransformChanged, which must not read this write
        // as an outside move.
        writing_ = true;
        SetLocalPosition(local);
        writing_ = false;
    } else {
        writtenLocal_ = local;
    }
    ++version_;
    // Children depend on this rectangle and not on its position, so a pure move stops here.
    if (rectChanged || force) RecomputeChildren();
}

void RectTransform::RecomputeChildren() {
    for (GameObject* child : gameObject().children())
        if (RectTransform* crt = Of(*child)) crt->ApplyGeometry(false);
}

void RectTransform::OnTransformChanged() {
    ++version_;
    if (writing_) return;
    if (gameObject().parent() != lastParent_) {
        // Re-parented: keep the local position the base transform now has; the anchored position
        // and the stretched size follow the new parent's rectangle.
        const Vector3 local = localPosition();
        const Rect pr = ParentRect();
        const Vector2 span{pr.width * (anchorMax_.x - anchorMin_.x),
                           pr.height * (anchorMax_.y - anchorMin_.y)};
        const Vector2 ref{pr.x + pr.width * anchorMin_.x + span.x * pivot_.x,
                          pr.y + pr.height * anchorMin_.y + span.y * pivot_.y};
        anchoredPosition_ = {local.x - ref.x, local.y - ref.y};
        // Yields the same local position again, now with a size that follows the new parent.
        ApplyGeometry(true);
        return;
    }
    const Vector3 lp = localPosition();
    // An outside move shifts the anchored position by the same amount: x written as 10 and now 25
    // adds 15. A change in z alone leaves it as it is.
    if (lp.x != writtenLocal_.x || lp.y != writtenLocal_.y) {
        anchoredPosition_ += Vector2{lp.x - writtenLocal_.x, lp.y - writtenLocal_.y};
    }
    writtenLocal_ = lp;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    Recompute();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    Recompute();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Recompute();
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    // The rectangle moves relative to the origin: children anchored to it move too.
    ApplyGeometry(true);
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    // An equal value still needs a recompute if the parent has changed since the last one.
    if (v == anchoredPosition_ && lastParent_ == gameObject().parent()) return;
    anchoredPosition_ = v;
    Recompute();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Recompute();
}
void RectTransform::Set(Vector2 aMin, Vector2 aMax, Vector2 pivot, Vector2 pos, Vector2 size) {
    if (aMin == anchorMin_ && aMax == anchorMax_ && pivot == pivot_ && pos == anchoredPosition_ &&
        size == sizeDelta_ && lastParent_ == gameObject().parent())
        return;
    // Compared before pivot_ is overwritten below.
    const bool pivotChanged = !(pivot == pivot_);
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    pivot_ = pivot;
    anchoredPosition_ = pos;
    sizeDelta_ = size;
    ApplyGeometry(pivotChanged);
}

// The lower-left corner measured from the lower-left anchor; the anchor span cancels out.
Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}
Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    // Keeps the opposite corner in place: with pivot 0.5, size delta 100 and position 0, moving
    // the minimum from -50 to -30 gives size delta 80 and position 10, so the maximum stays at 50.
    anchoredPosition_ += Vector2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)};
    Recompute();
}
void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2{offset.x * pivot_.x, offset.y * pivot_.y};
    Recompute();
}
void RectTransform::StretchToParent(Vector2 insetMin, Vector2 insetMax) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // Insets of 10 and 30 give a size delta of -40; with pivot 0.5 the position is -10, so the
    // offsets are 10 and -30.
    sizeDelta_ = {-(insetMin.x + insetMax.x), -(insetMin.y + insetMax.y)};
    anchoredPosition_.x = insetMin.x + pivot_.x * sizeDelta_.x;
    anchoredPosition_.y = insetMin.y + pivot_.y * sizeDelta_.y;
    Recompute();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect pr = ParentRect();
    const float psize = i == 0 ? pr.width : pr.height;
    // The part of the size the anchors already supply; the size delta covers the rest.
    const float span = psize * (i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y);
    Vector2 sd = sizeDelta_;
    (i == 0 ? sd.x : sd.y) = size - span;
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchorValue = end ? 1.0f : 0.0f;
    Vector2 aMin = anchorMin_, aMax = anchorMax_, sd = sizeDelta_, pos = anchoredPosition_;
    if (axis == 0) {
        aMin.x = aMax.x = anchorValue;
        sd.x = size;
        // The anchors meet on the chosen edge, so the size delta is the whole size. From the right
        // edge, inset 10, size 100 and pivot 0.5 give -60, which covers -110 to -10.
        pos.x = end ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        aMin.y = aMax.y = anchorValue;
        sd.y = size;
        pos.y = end ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    sizeDelta_ = sd;
    anchoredPosition_ = pos;
    Recompute();
}

void RectTransform::GetLocalCorners(Vector3 c[4]) const {
    // Corners run from minimum x and y through minimum x, maximum y, then round to maximum x,
    // minimum y.
    c[0] = {rect_.xMin(), rect_.yMin(), 0};
    c[1] = {rect_.xMin(), rect_.yMax(), 0};
    c[2] = {rect_.xMax(), rect_.yMax(), 0};
    c[3] = {rect_.xMax(), rect_.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 c[4]) const {
    GetLocalCorners(c);
    const Affine& m = localToWorld();
    for (int i = 0; i < 4; ++i)
        c[i] = m.MultiplyPoint(c[i]);
}

GameObject& CreateUIObject(std::string name, GameObject* parent, bool active) {
    // Created inactive so that the RectTransform is in place before the object is activated.
    GameObject& o = GameObject::Create(std::move(name), parent, false);
    RectTransform::Ensure(o);
    if (active) o.SetActive(true);
    return o;
}

}  // namespace engine
