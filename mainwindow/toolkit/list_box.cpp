#include "list_box.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <QtMath>

#include <algorithm>

namespace toolkit {

// ---- model ---------------------------------------------------------------

int ListBoxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : announced_; }

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= announced_) return {};
    switch (role) {
        case Qt::DisplayRole:
            // Decoded only when a row is drawn, so that filling the list costs no conversion.
            return code_->Glyphs(Item(index.row()));
        case kLettersRole: return code_->Letters(Item(index.row()));
        case Qt::SizeHintRole: return QSize(1, rowHeight_);
        default: return {};
    }
}

void ListBoxModel::Grow(std::size_t more) {
    const std::size_t capacity = std::max({capacity_ * 2, size_ + more, std::size_t{4096}});
    // Left uninitialised: only stored bytes are ever read.
    std::unique_ptr<char[]> bytes(new char[capacity]);
    if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
}

void ListBoxModel::Reserve(std::size_t items, std::size_t bytesEach) {
    ends_.reserve(ends_.size() + items);
    const std::size_t wanted = items * bytesEach;
    if (wanted > capacity_ - size_) Grow(wanted);
}

void ListBoxModel::Announce() {
    if (announced_ == Stored()) return;
    beginInsertRows({}, announced_, Stored() - 1);
    announced_ = Stored();
    endInsertRows();
}

std::string_view ListBoxModel::Item(int row) const {
    const auto i = static_cast<std::size_t>(row);
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_.get() + begin, ends_[i] - begin);
}

void ListBoxModel::Clear() {
    beginResetModel();
    size_ = 0;  // the block stays for the next listing
    ends_.clear();
    announced_ = 0;
    endResetModel();
}

void ListBoxModel::SetCode(const ItemCode& code) {
    if (code_ == &code) return;
    code_ = &code;
    if (announced_ > 0) emit dataChanged(index(0), index(announced_ - 1), {Qt::DisplayRole, kLettersRole});
}

void ListBoxModel::SetRowHeight(int height) {
    if (rowHeight_ == height) return;
    rowHeight_ = height;
    if (announced_ > 0) emit dataChanged(index(0), index(announced_ - 1), {Qt::SizeHintRole});
}

// ---- rows ----------------------------------------------------------------

ListBoxDelegate::Overrun ListBoxDelegate::TextOverrun(const QStyleOptionViewItem& row, const QWidget* view) const {
    const auto* list = qobject_cast<const QAbstractItemView*>(view);
    if (list == nullptr) return {};
    QStyle* style = view->style();
    // The text is drawn inside the item's text rectangle less a margin on
    // each side; what lies beyond the viewport is not seen.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &row, view);
    const qreal end = text.left() + margin + QFontMetricsF(row.font).horizontalAdvance(row.text);
    return {end - list->viewport()->width(), margin};
}

void ListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const Overrun overrun = TextOverrun(row, row.widget);
    if (overrun.Past <= 0 || overrun.Past > overrun.Margin) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyle* style = row.widget != nullptr ? row.widget->style() : QApplication::style();
    // The row as it is, without its text; then the text, moved left.
    QStyleOptionViewItem frame = row;
    frame.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &frame, painter, row.widget);
    QStyleOptionViewItem text = row;
    text.rect.translate(-qCeil(overrun.Past), 0);
    text.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    text.backgroundBrush = Qt::NoBrush;
    if (row.state & QStyle::State_Selected) {
        text.palette.setColor(
            QPalette::Text,
            row.palette.color(row.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive,
                              QPalette::HighlightedText));
    }
    style->drawControl(QStyle::CE_ItemViewItem, &text, painter, row.widget);
}

bool ListBoxDelegate::helpEvent(QHelpEvent* e, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
    if (e->type() != QEvent::ToolTip || !index.isValid()) return QStyledItemDelegate::helpEvent(e, view, option, index);
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const Overrun overrun = TextOverrun(row, view);
    if (overrun.Past <= overrun.Margin) {  // seen whole
        QToolTip::hideText();
        e->ignore();
        return false;
    }
    QToolTip::setFont(view->font());
    QToolTip::showText(e->globalPos(), row.text, view->viewport(), option.rect);
    return true;
}

// ---- scroll bar ----------------------------------------------------------

ListScrollBar::ListScrollBar(ListBox* owner) : QScrollBar(Qt::Vertical, owner), owner_(owner) {}

namespace {

// The scroll bar events that act on the scroll bar: clicks on the arrows and
// page areas, dragging the thumb and wheel turns over it. A held arrow or
// page area repeats its step on a timer; the scroll bar's other timers (as
// when the list scrolls it from code) are no action of the user.
bool IsScrollAction(QEvent* e, bool buttonHeld) {
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: return true;
        case QEvent::Timer: return buttonHeld;
        case QEvent::MouseMove: return static_cast<QMouseEvent*>(e)->buttons() != Qt::NoButton;
        default: return false;
    }
}

}  // namespace

bool ListScrollBar::event(QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) buttonHeld_ = true;
    if (e->type() == QEvent::MouseButtonRelease) buttonHeld_ = false;
    if (!IsScrollAction(e, buttonHeld_)) return QScrollBar::event(e);
    TMessage m{WM_VSCROLL, e, this};
    owner_->windowProc_(m);
    return m.Result;
}

// ---- list box ------------------------------------------------------------

ListBox::ListBox(QWidget* parent)
    : QListView(parent), model_(this), delegate_(this), scrollBar_(new ListScrollBar(this)) {
    windowProc_ = [this](TMessage& m) { DefaultWindowProc(m); };
    setModel(&model_);
    setItemDelegate(&delegate_);
    setVerticalScrollBar(scrollBar_);
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerItem);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!selectingFromCode_ && OnClick) OnClick();
    });
}

void ListBox::BeginUpdate() {
    if (updateDepth_++ == 0) setUpdatesEnabled(false);
}

void ListBox::EndUpdate() {
    if (updateDepth_ == 0 || --updateDepth_ > 0) return;
    model_.Announce();
    setUpdatesEnabled(true);
}

void ListBox::Add(std::string_view item) {
    if (!item.empty()) std::memcpy(RoomForItem(item.size()), item.data(), item.size());
    AddWritten(item.size());
}

void ListBox::Clear() {
    model_.Clear();
    verticalScrollBar()->setValue(0);  // an emptied list starts again at its first row
}

int ListBox::Count() const { return model_.Stored(); }

std::string_view ListBox::Item(int row) const { return model_.Item(row); }

QString ListBox::DisplayText(int row) const {
    return model_.data(model_.index(row), ListBoxModel::kLettersRole).toString();
}

int ListBox::ItemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void ListBox::SetItemIndex(int row) {
    selectingFromCode_ = true;
    if (row < 0 || row >= model_.rowCount()) {
        clearSelection();
    } else {
        const QModelIndex index = model_.index(row);
        setCurrentIndex(index);
        scrollTo(index, EnsureVisible);
    }
    selectingFromCode_ = false;
}

// With per-item scrolling the scroll bar counts rows, so its value is the top row.
int ListBox::TopIndex() const { return model_.rowCount() == 0 ? 0 : verticalScrollBar()->value(); }

void ListBox::SetTopIndex(int row) {
    if (row == TopIndex()) return;
    verticalScrollBar()->setValue(row);
}

void ListBox::SetListFont(const QFont& f, const ItemCode& code) {
    setFont(f);
    model_.SetCode(code);
    model_.SetRowHeight(RowHeight());
    ApplyIntegralHeight();
}

int ListBox::RowHeight() const { return QFontMetrics(font()).height(); }

void ListBox::SetListHeight(int height) {
    requestedHeight_ = height;
    ApplyIntegralHeight();
}

void ListBox::SetIntegralHeight(bool on) {
    integralHeight_ = on;
    ApplyIntegralHeight();
}

void ListBox::ApplyIntegralHeight() {
    if (requestedHeight_ <= 0) return;
    int height = requestedHeight_;
    if (integralHeight_) {
        const int frame = 2 * frameWidth();
        const int rows = std::max(1, (requestedHeight_ - frame) / RowHeight());
        height = rows * RowHeight() + frame;
    }
    resize(width(), height);
}

bool ListBox::viewportEvent(QEvent* e) {
    TMessage m{e->type() == QEvent::Wheel ? WM_MOUSEWHEEL : WM_OTHER, e, viewport()};
    windowProc_(m);
    return m.Result;
}

void ListBox::DefaultWindowProc(TMessage& m) {
    m.Result = m.Receiver == scrollBar_ ? scrollBar_->DefaultEvent(m.Event) : QListView::viewportEvent(m.Event);
}

// Once the user has selected a row, one row stays selected: Ctrl with a
// click or with Space selects the row instead of toggling it off, and a
// click below the last row changes nothing.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        command = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    return command;
}

// An empty list with the focus shows the focus frame where its first row would be.
void ListBox::paintEvent(QPaintEvent* e) {
    QListView::paintEvent(e);
    if (!hasFocus() || model_.rowCount() > 0) return;
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = QRect(0, 0, viewport()->width(), RowHeight());
    frame.backgroundColor = palette().color(QPalette::Base);
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void ListBox::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy) && OnCopy) {
        OnCopy();
        e->accept();
        return;
    }
    // Shift+F10 opens the context menu as the menu key does, at the current
    // row (or at the top of an empty list); the position is the viewport's,
    // as for a click.
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier) {
        const QRect row = visualRect(currentIndex());
        const QPoint at = row.isValid() ? row.center() : QPoint(RowHeight(), RowHeight() / 2);
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at), e->modifiers());
        QCoreApplication::sendEvent(this, &menu);
        e->accept();
        return;
    }
    // With nothing selected, the first step selects the row with the focus
    // frame (the first row after a listing) instead of passing it by.
    if ((e->key() == Qt::Key_Down || e->key() == Qt::Key_Up) && e->modifiers() == Qt::NoModifier && ItemIndex() < 0 &&
        model_.rowCount() > 0) {
        const QModelIndex row = currentIndex().isValid() ? currentIndex() : model_.index(0);
        selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(row, EnsureVisible);
        e->accept();
        return;
    }
    QListView::keyPressEvent(e);
}

}  // namespace toolkit
