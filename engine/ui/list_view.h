#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/scroll_rect.h"

#include <cstddef>
#include <map>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

// What a list view shows: how many rows, how tall, and the row views.
class ListDataSource {
public:
    virtual ~ListDataSource() = default;
    virtual int RowCount() const = 0;
    // Canvas units: the height of every row, unless RowHeightAt gives each row its own.
    virtual float RowHeight() const { return 0; }
    virtual float RowHeightAt(int /*row*/) const { return RowHeight(); }
    // A new, empty row view under the list's content (typically built from a row template).
    virtual GameObject* MakeRowView(GameObject& content) = 0;
    // Shows the row in a view made by MakeRowView, which may have shown another row before.
    virtual void ShowRow(GameObject& rowView, int row) = 0;
};

// A vertical list over its scroll rect's content that keeps only the rows in view alive: as the
// content scrolls, views leaving the viewport are reused for the rows coming in.
class ListView final : public Behaviour {
public:
    // Null shows nothing. The source must outlive its use here (or be set to null first).
    void SetDataSource(ListDataSource* source) { source_ = source; }
    // Re-reads the row count and heights, sizes the content, scrolls to `factor` (0 the top, 1 the
    // bottom) and shows the rows now in view.
    void Reload(float factor = 0);
    // Re-reads the row heights and shows the rows in view again (a row's data changed).
    void Refresh();

    // Row views made so far (the live rows plus those parked for reuse).
    std::size_t ViewCount() const { return views_.size(); }
    std::size_t LiveRowCount() const { return shown_.size(); }

protected:
    void LateUpdate() override;

private:
    ScrollRect* Scroll() const;
    // Each row's top from the content's top, and the content's height last.
    void MeasureRows();
    void ShowRowsInView(bool rebind);
    GameObject* TakeView();

    ListDataSource* source_ = nullptr;
    std::vector<Ref<GameObject>> views_;
    std::vector<GameObject*> parked_;
    // Row -> the view showing it.
    std::map<int, GameObject*> shown_;
    int rowCount_ = 0;
    std::vector<float> rowTops_{0};
};

} // namespace engine::ui
