#include "engine/ui/list_view.h"

#include "engine/game_object.h"

#include <algorithm>
#include <span>

namespace engine::ui {

ScrollRect* ListView::Scroll() const {
    return GetGameObject().GetComponent<ScrollRect>();
}

void ListView::Reload(float factor) {
    ScrollRect* scroll = Scroll();
    rowCount_ = source_ != nullptr ? std::max(0, source_->RowCount()) : 0;
    MeasureRows();
    if (scroll == nullptr || !scroll->content) {
        return;
    }
    RectTransform& content = *scroll->content;
    content.sizeDelta.y = rowTops_.back();
    // The range the new size gives, before the next layout measures it.
    const RectTransform* view = scroll->Viewport();
    const float viewHeight = view != nullptr ? view->Size().y : 0;
    const float range = std::max(0.0f, content.sizeDelta.y - viewHeight);
    content.anchoredPosition.y = std::clamp(factor, 0.0f, 1.0f) * range;
    ShowRowsInView(true);
}

void ListView::Refresh() {
    MeasureRows();
    ShowRowsInView(true);
}

void ListView::MeasureRows() {
    rowTops_.assign(1, 0);
    for (int row = 0; row < rowCount_; ++row) {
        rowTops_.push_back(rowTops_.back() + std::max(0.0f, source_->RowHeightAt(row)));
    }
}

void ListView::LateUpdate() {
    ShowRowsInView(false);
}

GameObject* ListView::TakeView() {
    if (!parked_.empty()) {
        GameObject* view = parked_.back();
        parked_.pop_back();
        view->SetActive(true);
        return view;
    }
    ScrollRect* scroll = Scroll();
    GameObject* view = source_->MakeRowView(scroll->content->GetGameObject());
    if (view == nullptr) {
        return nullptr;
    }
    views_.emplace_back(view);
    return view;
}

void ListView::ShowRowsInView(bool rebind) {
    ScrollRect* scroll = Scroll();
    if (source_ == nullptr || scroll == nullptr || !scroll->content) {
        return;
    }
    std::erase_if(views_, [](const Ref<GameObject>& view) { return view.Gone(); });
    std::erase_if(parked_, [this](GameObject* view) {
        return std::none_of(views_.begin(), views_.end(),
                            [view](const Ref<GameObject>& kept) { return kept.Get() == view; });
    });
    const RectTransform* view = scroll->Viewport();
    int first = 0;
    int last = -1;
    if (rowTops_.back() > 0 && view != nullptr && rowCount_ > 0) {
        // The first row that starts at or above the viewport's top, and the last that starts above
        // its bottom.
        const float top = scroll->content->anchoredPosition.y;
        const auto tops = std::span(rowTops_).first(static_cast<std::size_t>(rowCount_));
        const auto rowAt = [&tops](auto found) { return static_cast<int>(found - tops.begin()); };
        first = std::clamp(rowAt(std::upper_bound(tops.begin(), tops.end(), top)) - 1, 0, rowCount_ - 1);
        last = std::clamp(rowAt(std::lower_bound(tops.begin(), tops.end(), top + view->Size().y)) - 1, first,
                          rowCount_ - 1);
    }
    for (auto it = shown_.begin(); it != shown_.end();) {
        const bool gone = std::none_of(views_.begin(), views_.end(),
                                       [&](const Ref<GameObject>& kept) { return kept.Get() == it->second; });
        if (gone || it->first < first || it->first > last) {
            if (!gone) {
                it->second->SetActive(false);
                parked_.push_back(it->second);
            }
            it = shown_.erase(it);
        } else {
            ++it;
        }
    }
    for (int row = first; row <= last; ++row) {
        const auto found = shown_.find(row);
        GameObject* rowView = found != shown_.end() ? found->second : TakeView();
        if (rowView == nullptr) {
            return;
        }
        if (found == shown_.end() || rebind) {
            if (auto* rect = rowView->GetComponent<RectTransform>()) {
                rect->anchorMin = {0, 1};
                rect->anchorMax = {1, 1};
                rect->pivot = {0.5f, 1};
                const auto at = static_cast<std::size_t>(row);
                rect->anchoredPosition = {0, -rowTops_[at]};
                rect->sizeDelta = {0, rowTops_[at + 1] - rowTops_[at]};
            }
            source_->ShowRow(*rowView, row);
            shown_[row] = rowView;
        }
    }
}

} // namespace engine::ui
