/*
 * Shows a long list with few views by working out which rows meet the viewport and recycling the
 * views of the others. Reload caches row offsets and kinds from the data source, then sizes and
 * scrolls the content; LateUpdate then compares the cached rows with the scroll position each
 * frame. A view is tracked in one list for its whole life, and is either bound to a row or parked.
 * Changes in row count, height or kind need a Reload, because Refresh binds again from the cached
 * values.
 */
#include "engine/ui/list_view.h"

#include "engine/game_object.h"

#include <algorithm>

namespace engine::ui {

ScrollRect* ListView::Scroll() const {
    return GetGameObject().GetComponent<ScrollRect>();
}

// A scroll rect that scrolls both ways, or neither, counts as vertical.
bool ListView::IsHorizontal() const {
    const ScrollRect* scroll = Scroll();
    return scroll != nullptr && scroll->horizontal && !scroll->vertical;
}

namespace {

// The extent along the list's axis, and how far the content has scrolled along it (never negative).
float Along(Vector2 value, bool horizontal) {
    return horizontal ? value.x : value.y;
}
// The content moves left or up as the list advances, and with y up that means a negative x but a
// positive y.
float ScrolledBy(const RectTransform& content, bool horizontal) {
    return horizontal ? -content.anchoredPosition.x : content.anchoredPosition.y;
}

} // namespace

void ListView::Reload(float factor) {
    const int rowCount = source_ != nullptr ? std::max(0, source_->RowCount()) : 0;
    tops_.assign(1, 0);
    kinds_.clear();
    for (int row = 0; row < rowCount; ++row) {
        // Running sums, one entry more than there are rows: heights 30 and 50 at scale 2 give 0,
        // 60, 160. Negative heights count as zero to keep the offsets sorted for the binary
        // searches.
        tops_.push_back(tops_.back() + std::max(0.0f, source_->RowHeight(row)) * rowHeightScale);
        kinds_.push_back(source_->RowKind(row));
    }
    ScrollRect* scroll = Scroll();
    if (scroll == nullptr || !scroll->content) {
        return;
    }
    const bool horizontal = IsHorizontal();
    RectTransform& content = *scroll->content;
    const float length = tops_.back();
    (horizontal ? content.sizeDelta.x : content.sizeDelta.y) = length;
    // The range the new size gives, before the next layout measures it.
    const RectTransform* view = scroll->Viewport();
    const float viewLength = view != nullptr ? Along(view->Size(), horizontal) : 0;
    // With a length of 160 and a viewport of 100, factor 1 scrolls by 60; content shorter than the
    // viewport stays at 0.
    const float scrolled = std::clamp(factor, 0.0f, 1.0f) * std::max(0.0f, length - viewLength);
    if (horizontal) {
        content.anchoredPosition.x = -scrolled;
    } else {
        content.anchoredPosition.y = scrolled;
    }
    ShowRowsInView(true);
}

void ListView::Refresh() {
    ShowRowsInView(true);
}

GameObject* ListView::ShownRow(int row) const {
    const auto found = shown_.find(row);
    // The map holds plain pointers, so a view counts only while the tracked list still knows it.
    return found != shown_.end() && FindView(found->second) != nullptr ? found->second : nullptr;
}

void ListView::LateUpdate() {
    ShowRowsInView(false);
}

const ListView::View* ListView::FindView(const GameObject* object) const {
    const auto found = std::find_if(views_.begin(), views_.end(),
                                    [object](const View& view) { return view.object.Get() == object; });
    return found != views_.end() ? &*found : nullptr;
}

void ListView::Park(GameObject& view) {
    view.SetActive(false);
    parked_.push_back(&view);
}

GameObject* ListView::TakeView(int kind) {
    // Dereferences the lookup unchecked, which relies on ShowRowsInView having removed parked
    // views that are no longer tracked.
    const auto parked = std::find_if(parked_.begin(), parked_.end(),
                                     [&](const GameObject* view) { return FindView(view)->kind == kind; });
    if (parked != parked_.end()) {
        GameObject* view = *parked;
        parked_.erase(parked);
        view->SetActive(true);
        return view;
    }
    ScrollRect* scroll = Scroll();
    GameObject* view = source_->MakeRowView(scroll->content->GetGameObject(), kind);
    if (view == nullptr) {
        return nullptr;
    }
    views_.push_back({view, kind});
    return view;
}

// Parks views that left the range before filling the gaps, so a row coming in can reuse a view
// freed in the same call. With `rebind` set, rows that keep their view are also placed and shown
// again.
void ListView::ShowRowsInView(bool rebind) {
    ScrollRect* scroll = Scroll();
    if (source_ == nullptr || scroll == nullptr || !scroll->content) {
        return;
    }
    // Destroyed views leave the tracked list first, as the parked and shown checks below look
    // views up in it.
    std::erase_if(views_, [](const View& view) { return view.object.Gone(); });
    std::erase_if(parked_, [this](const GameObject* view) { return FindView(view) == nullptr; });
    const int rowCount = static_cast<int>(kinds_.size());
    const bool horizontal = IsHorizontal();
    const RectTransform* view = scroll->Viewport();
    // This empty range stands when there is no viewport or no row, so every shown view gets
    // parked.
    int first = 0;
    int last = -1;
    if (view != nullptr && rowCount > 0) {
        // Along the list: from its start (the top, or the left end) towards its end.
        const float top = ScrolledBy(*scroll->content, horizontal);
        const float bottom = top + Along(view->Size(), horizontal);
        // The rows whose span meets [top, bottom).
        first = std::clamp(
            static_cast<int>(std::upper_bound(tops_.begin(), tops_.end() - 1, top) - tops_.begin()) - 1, 0,
            rowCount - 1);
        last = std::clamp(
            static_cast<int>(std::lower_bound(tops_.begin(), tops_.end() - 1, bottom) - tops_.begin()) - 1,
            first, rowCount - 1);
    }
    for (auto it = shown_.begin(); it != shown_.end();) {
        const View* shown = FindView(it->second);
        // The range test comes before the kind lookup, so a row number from before a shorter
        // Reload never indexes past the kinds.
        const bool keep =
            shown != nullptr && it->first >= first && it->first <= last && shown->kind == kinds_[it->first];
        if (keep) {
            ++it;
            continue;
        }
        if (shown != nullptr) {
            Park(*it->second);
        }
        it = shown_.erase(it);
    }
    for (int row = first; row <= last; ++row) {
        const auto found = shown_.find(row);
        GameObject* rowView = found != shown_.end() ? found->second : TakeView(kinds_[row]);
        // Ends the pass when the source makes no view; the next LateUpdate tries again.
        if (rowView == nullptr) {
            return;
        }
        if (found == shown_.end() || rebind) {
            if (auto* rect = rowView->GetComponent<RectTransform>()) {
                const float start = tops_[row];
                const float length = tops_[row + 1] - start;
                if (horizontal) {
                    rect->anchorMin = {0, 0};
                    rect->anchorMax = {0, 1};
                    rect->pivot = {0, 0.5f};
                    rect->anchoredPosition = {start, 0};
                    rect->sizeDelta = {length, 0};
                } else {
                    // Stretches across the content's width from its top edge; y points up, so
                    // later rows get a more negative position.
                    rect->anchorMin = {0, 1};
                    rect->anchorMax = {1, 1};
                    rect->pivot = {0.5f, 1};
                    rect->anchoredPosition = {0, -start};
                    rect->sizeDelta = {0, length};
                }
            }
            source_->ShowRow(*rowView, row);
            shown_[row] = rowView;
        }
    }
}

} // namespace engine::ui
