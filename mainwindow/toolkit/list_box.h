// A standard single-selection list box over Qt's model/view list.
//
// Items are single-byte strings, drawn in the code that comes with the
// list's font (ItemCode). Rows are as high as the font needs; with integral
// height the list trims itself to whole rows.
//
// Every event of the list and of its vertical scroll bar passes through a
// replaceable window procedure (TMessage); the default procedure is Qt's own
// handling. BeginUpdate/EndUpdate batch additions without redrawing.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "item_code.h"
#include "messages.h"

namespace toolkit {

using WindowProc = std::function<void(TMessage&)>;

class ListBoxModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Qt::DisplayRole gives the characters that make the list's font draw the
    // item (ItemCode::Glyphs); this role gives its real letters.
    static constexpr int kLettersRole = Qt::UserRole;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Items are stored first and shown to the view when announced, so that a
    // whole listing reaches the view as one insertion. An item is written in
    // place: Room(most) gives room for up to `most` bytes at the end of the
    // storage, Keep(size) stores the item written there. Both are inline and
    // without std::string's out-of-line append: they run twice per listed row.
    char* Room(std::size_t most) {
        if (most > capacity_ - size_) Grow(most);
        return bytes_.get() + size_;
    }
    void Keep(std::size_t size) {
        size_ += size;
        ends_.push_back(size_);
    }
    void Announce();
    // Room for `items` more items of about `bytesEach` bytes, so that a long
    // listing does not grow its block step by step.
    void Reserve(std::size_t items, std::size_t bytesEach);
    int Stored() const { return static_cast<int>(ends_.size()); }
    void Clear();
    std::string_view Item(int row) const;
    void SetCode(const ItemCode& code);
    const ItemCode& Code() const { return *code_; }
    void SetRowHeight(int height);

private:
    // All items' bytes in one block, item i ending at ends_[i]: a listing
    // costs no allocation per row, and clearing keeps the block for the next.
    void Grow(std::size_t more);
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::vector<std::size_t> ends_;
    int announced_ = 0;
    const ItemCode* code_ = &Latin1Items();
    int rowHeight_ = 16;
};

// Draws the rows as Qt does, except that a row which would run past the
// list's right edge by no more than the text's left margin is drawn that
// much further left, into the margin, and so is seen whole (a nine-digit
// numeral whose glyphs are a little wider at a scale factor or without
// hinting). A row cut at the edge all the same shows its whole text in a
// tooltip, in the list's font.
class ListBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* e, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    // How far the row's text runs past the viewport's right edge (at most 0
    // when it ends in view), and the text's left margin.
    struct Overrun {
        qreal Past = 0;
        int Margin = 0;
    };
    Overrun TextOverrun(const QStyleOptionViewItem& row, const QWidget* view) const;
};

class ListBox;

// The vertical scroll bar, whose events reach the list's window procedure as WM_VSCROLL.
class ListScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ListScrollBar(ListBox* owner);

protected:
    bool event(QEvent* e) override;

private:
    friend class ListBox;
    bool DefaultEvent(QEvent* e) { return QScrollBar::event(e); }
    ListBox* owner_;
    bool buttonHeld_ = false;  // a mouse button went down on the bar and is not yet up
};

class ListBox : public QListView {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);

    // Items.
    void BeginUpdate();
    void EndUpdate();
    void Add(std::string_view item);
    // Adding an item written in place, as a listing does to spare copying
    // its rows: RoomForItem(most) is room for up to `most` bytes, valid until
    // the next change of the items; AddWritten(size) adds what was written.
    char* RoomForItem(std::size_t most) { return model_.Room(most); }
    void AddWritten(std::size_t size) {
        model_.Keep(size);
        if (updateDepth_ == 0) model_.Announce();
    }
    void Reserve(std::size_t items, std::size_t bytesEach) { model_.Reserve(items, bytesEach); }
    void Clear();
    int Count() const;
    std::string_view Item(int row) const;
    QString DisplayText(int row) const;  // the item's letters as its font shows them

    // Selection and scrolling by row index.
    int ItemIndex() const;
    void SetItemIndex(int row);  // from code: scrolls it into view, no OnClick
    int TopIndex() const;
    void SetTopIndex(int row);

    // Font and geometry.
    void SetListFont(const QFont& font, const ItemCode& code);  // the code the font draws the items in
    void SetListHeight(int height);                             // trimmed to whole rows when integral
    int ListHeight() const { return height(); }
    void SetIntegralHeight(bool on);
    int RowHeight() const;
    void SetDoubleBuffered(bool on) { doubleBuffered_ = on; }  // Qt always paints double-buffered
    bool DoubleBuffered() const { return doubleBuffered_; }

    // The window procedure.
    // The default procedure is Qt's own handling of the event.
    WindowProc GetWindowProc() const { return windowProc_; }
    void SetWindowProc(WindowProc proc) { windowProc_ = std::move(proc); }

    // Called when the user changes the selection (mouse or keyboard).
    std::function<void()> OnClick;
    // Called on Ctrl+C.
    std::function<void()> OnCopy;

protected:
    bool viewportEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

private:
    friend class ListScrollBar;
    void DefaultWindowProc(TMessage& m);
    void ApplyIntegralHeight();

    ListBoxModel model_;
    ListBoxDelegate delegate_;
    ListScrollBar* scrollBar_;
    WindowProc windowProc_;
    int updateDepth_ = 0;
    int requestedHeight_ = 0;
    bool integralHeight_ = true;
    bool doubleBuffered_ = false;
    bool selectingFromCode_ = false;
};

}  // namespace toolkit
