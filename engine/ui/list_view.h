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

// What a list view shows: how many rows, how tall each is, and the row views.
class ListDataSource {
public:
    virtual ~ListDataSource() = default;
    virtual int RowCount() const = 0;
    // In row units: canvas units divided by the list view's rowHeightScale (a row's width in a
    // horizontal list).
    virtual float RowHeight(int row) const = 0;
    // Rows of one kind share views; a list of several row templates gives each row the kind of its
    // template.
    virtual int RowKind(int /*row*/) const { return 0; }
    // A new, empty row view of the kind under the list's content (typically built from a row template).
    virtual GameObject* MakeRowView(GameObject& content, int kind) = 0;
    // Shows the row in a view of its kind made by MakeRowView, which may have shown another row before.
    virtual void ShowRow(GameObject& rowView, int row) = 0;
};

// A list over its scroll rect's content that keeps only the rows in view alive: as the content
// scrolls, views leaving the viewport are reused for the rows of their kind coming in. Rows run top
// to bottom, or left to right when the scroll rect scrolls only horizontally.
class ListView final : public Behaviour {
public:
    // Canvas units of one row unit, so a source can keep heights measured for another canvas.
    float rowHeightScale = 1;

    // Null shows nothing. The source must outlive its use here (or be set to null first).
    void SetDataSource(ListDataSource* source) { source_ = source; }
    // Re-reads the rows and their heights, sizes the content, scrolls to `factor` (0 the top or left
    // end, 1 the bottom or right end) and shows the rows now in view.
    void Reload(float factor = 0);
    // Shows the rows in view again (a row's data changed).
    void Refresh();

    // Row views made so far (the live rows plus those parked for reuse).
    std::size_t ViewCount() const { return views_.size(); }
    std::size_t LiveRowCount() const { return shown_.size(); }
    // The view showing the row, or null while the row is out of view.
    GameObject* ShownRow(int row) const;

protected:
    void LateUpdate() override;

private:
    struct View {
        Ref<GameObject> object;
        int kind = 0;
    };

    ScrollRect* Scroll() const;
    bool IsHorizontal() const;
    void ShowRowsInView(bool rebind);
    // A view of the kind: a parked one, else a new one; null when the source makes none.
    GameObject* TakeView(int kind);
    const View* FindView(const GameObject* object) const;
    void Park(GameObject& view);

    ListDataSource* source_ = nullptr;
    std::vector<View> views_;
    std::vector<GameObject*> parked_;
    // Row -> the view showing it.
    std::map<int, GameObject*> shown_;
    // Each row's top from the content's top in canvas units, and the content's height last.
    std::vector<float> tops_{0};
    std::vector<int> kinds_;
};

} // namespace engine::ui
