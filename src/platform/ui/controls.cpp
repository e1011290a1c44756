/*
 * Turns a dialog template's tree of items into Qt widgets and layouts inside a window.
 * BuildControls hands the root item to a Builder, which visits the item's variant and starts again
 * for whatever a container holds. Widgets pass through Register, which gives them to the window
 * and lists them there with their id, and Dialog later finds them by that list. What the user does
 * comes back through SendOn as window.SendCommand(id).
 */
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include "base/numbers.h"
#include "platform/ui/area_private.h"
#include "platform/ui/controls_private.h"
#include "platform/ui/convert_private.h"

namespace qz::ui {
namespace {

constexpr int kMargin = 4;
constexpr int kSpacing = 3;
constexpr int kFieldPadding = 10;  // A field's frame, inner margins and caret.
constexpr int kArrowWidth = 18;    // A combo box's arrow, or a scroll bar.
constexpr int kLeastSliderLength = 100;
constexpr int kTreeIndent = 12;
// In characters, unlike the pixel sizes above; TextWidth converts it.
constexpr int kTabStop = 4;

template <typename Base>
class CheckedByCode : public Base {
public:
    CheckedByCode() {
        this->setCheckable(true);
        // Radio buttons exclude each other by default, and Qt then refuses to uncheck the checked
        // one of a group. Without this, SetChecked(id, false) could do nothing.
        this->setAutoExclusive(false);
    }

protected:
    // Qt calls this on a click, before it emits clicked. As it does nothing, the mark stays while
    // the signal still goes out.
    void nextCheckState() override {}
};

// The template says how much room a control needs, not the toolkit's generous guess.
template <typename Base>
class SizedByTemplate : public Base {
public:
    QSize sizeHint() const override {
        // AddField sets only a minimum width, which leaves the minimum height at 0 and so takes
        // the height from the base class. AddScrolling sets both.
        return {this->minimumWidth(),
                this->minimumHeight() > 0 ? this->minimumHeight() : Base::sizeHint().height()};
    }
};

// The toolkit that this ships on reads the first format of what it pastes without asking whether there is
// one, so a paste from an empty clipboard or selection (Ctrl+V, Shift+Insert, a middle click, the context
// menu) ends the program. With nothing to paste, a paste does nothing.
class PastesOnlyWhatThereIs : public QPlainTextEdit {
protected:
    void insertFromMimeData(const QMimeData* source) override {
        if (source != nullptr && !source->formats().isEmpty())
            QPlainTextEdit::insertFromMimeData(source);
    }
};

class EvenRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Only the height is fixed. The width still follows the text, so that a list can scroll
        // sideways to the end of a long row.
        return {QStyledItemDelegate::sizeHint(option, index).width(), kListRowHeight};
    }
};

// What goes is the end of what was just entered, not the text behind the caret.
void KeepWithinField(QLineEdit& edit, size_t fieldBytes) {
    // A text of exactly fieldBytes is already too long: with a field of 8, 7 bytes stay as they
    // are and 8 get cut.
    if (Cp932Length(edit.text().toStdString()) < fieldBytes)
        return;
    // The text behind the caret gets its room first and the head shares what is left. With a field
    // of 8 and 4 bytes behind the caret, the head is cut to a field of 8 - 4 = 4.
    const std::string tail = CutToField(edit.text().mid(edit.cursorPosition()).toStdString(), fieldBytes);
    const QString head = ToQt(
        CutToField(edit.text().left(edit.cursorPosition()).toStdString(), fieldBytes - Cp932Length(tail)));
    // setText emits no textEdited, so this doesn't call itself again. It does move the caret to
    // the end, hence the next line.
    edit.setText(head + ToQt(tail));
    edit.setCursorPosition(static_cast<int>(head.size()));
}

// What an item becomes. The window owns every widget, and a layout belongs to the one that it is added to.
using Part = std::variant<QWidget*, QLayout*, Space>;

class Builder {
public:
    Builder(WindowState& window, bool enabled) : window_(window), enabled_(enabled) {}

    void Fill(QBoxLayout& box, const std::vector<Item>& items) const {
        box.setSpacing(kSpacing);
        for (const Item& item : items) {
            const Part part = Build(item);
            if (const auto* widget = std::get_if<QWidget*>(&part))
                box.addWidget(*widget);
            else if (const auto* layout = std::get_if<QLayout*>(&part))
                box.addLayout(*layout);
            else
                box.addStretch();
        }
        // Comes after the loop, because the answer depends on whether one of the added parts can
        // grow in height.
        KeepTogether(box);
    }

    Part operator()(const Label& label) const {
        auto* widget = Add<QLabel>(label.id);
        widget->setTextFormat(Qt::PlainText);
        widget->setText(ToQt(label.text));
        // Must follow setText, as the size hint measures the text. The wider of the two wins, so a
        // short text leaves the room that the template asks for.
        widget->setMinimumWidth(std::max(TextWidth(label.width), widget->sizeHint().width()));
        return widget;
    }

    Part operator()(const Edit& edit) const {
        auto* widget = AddField<QLineEdit>(edit.id, TextWidth(edit.width) + kFieldPadding);
        // textEdited reports only what the user enters. A text that Dialog::SetText writes is not
        // cut here.
        QObject::connect(widget, &QLineEdit::textEdited,
                         [widget, fieldBytes = edit.fieldBytes] { KeepWithinField(*widget, fieldBytes); });
        return widget;
    }

    Part operator()(const TextArea& text) const {
        auto* widget = AddScrolling<PastesOnlyWhatThereIs>(text.id, text.width, text.rows);
        widget->setLineWrapMode(QPlainTextEdit::NoWrap);
        widget->setTabStopDistance(TextWidth(kTabStop));
        return widget;
    }

    Part operator()(const Button& button) const { return AddButton<QPushButton>(button); }
    Part operator()(const Toggle& toggle) const { return AddButton<CheckedByCode<QPushButton>>(toggle); }
    Part operator()(const CheckBox& box) const { return AddButton<CheckedByCode<QCheckBox>>(box); }
    Part operator()(const Radio& radio) const { return AddButton<CheckedByCode<QRadioButton>>(radio); }

    Part operator()(const DefaultButton& button) const {
        auto* widget = AddButton<QPushButton>(button);
        widget->setDefault(true);
        return widget;
    }

    Part operator()(const List& list) const {
        auto* widget = AddRows<QListWidget>(list);
        if (list.selection == Selection::EXTENDED)
            widget->setSelectionMode(QAbstractItemView::ExtendedSelection);
        QObject::connect(widget->verticalScrollBar(), &QScrollBar::valueChanged, &window_,
                         [window = &window_] {
                             // Looked up at each scroll, because the Dialog constructor assigns
                             // `scrolled` only after the controls are built, and may leave it
                             // empty.
                             if (window->scrolled)
                                 window->scrolled();
                         });
        return widget;
    }

    Part operator()(const Tree& tree) const {
        auto* widget = AddRows<QTreeWidget>(tree);
        widget->setHeaderHidden(true);
        widget->setIndentation(kTreeIndent);
        return widget;
    }

    Part operator()(const Combo& combo) const {
        auto* widget = AddField<QComboBox>(combo.id, TextWidth(combo.width) + kFieldPadding + kArrowWidth);
        // Qt emits activated for the user's choice but not for setCurrentIndex, so choosing a row
        // from code sends nothing.
        SendOn(widget, &QComboBox::activated, combo.id);
        return widget;
    }

    Part operator()(const Trackbar& bar) const { return AddSlider<QSlider>(bar.id); }

    Part operator()(const ScrollBar& bar) const {
        auto* widget = AddSlider<QScrollBar>(bar.id);
        widget->setPageStep(bar.pageStep);
        return widget;
    }

    Part operator()(const Canvas& canvas) const {
        // Made by hand instead of through Add, since its constructor needs the window. Dialog
        // reaches it by the window's `area`, so it is registered without an id.
        auto* area = new Area(window_);
        area->setMinimumSize(ToQt(canvas.leastSize));
        // The picture takes the room that a larger window gives, before the lists and fields beside it.
        QSizePolicy policy(canvas.fixedWidth ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                           QSizePolicy::Expanding);
        policy.setHorizontalStretch(canvas.fixedWidth ? 0 : 1);
        policy.setVerticalStretch(1);
        area->setSizePolicy(policy);
        if (canvas.fixedWidth)
            area->setFixedWidth(canvas.leastSize.width);
        return Register(area, kNoId);
    }

    Part operator()(Space space) const { return space; }
    Part operator()(const Column& column) const { return MakeBox(QBoxLayout::TopToBottom, column.items); }
    Part operator()(const Row& row) const { return MakeBox(QBoxLayout::LeftToRight, row.items); }

    Part operator()(const Grid& grid) const {
        auto* cells = new QGridLayout;
        cells->setSpacing(kSpacing);
        // A Space adds nothing but still uses up its index. With 2 columns, index 3 lands in row
        // 1, column 1, whatever came before it.
        for (int index = 0; index < CountOf(grid.items); ++index) {
            const Part part = Build(grid.items[index]);
            if (const auto* widget = std::get_if<QWidget*>(&part))
                cells->addWidget(*widget, index / grid.columns, index % grid.columns);
            else if (const auto* layout = std::get_if<QLayout*>(&part))
                cells->addLayout(*layout, index / grid.columns, index % grid.columns);
        }
        KeepTogether(*cells);
        return cells;
    }

    Part operator()(const Group& group) const {
        auto* frame = Add<QGroupBox>(kNoId);
        frame->setTitle(LiteralCaption(group.caption));
        // The layout sits on the frame, so what is added to it moves from the window to the frame
        // as its parent. The window's list of controls still holds those widgets.
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        Fill(*column, group.items);
        return frame;
    }

private:
    Part Build(const Item& item) const {
        // The flag is passed down because a Column, Row or Grid is no widget that could be
        // disabled itself. An item inside a disabled container stays disabled even if its own flag
        // is true.
        return std::visit(Builder(window_, enabled_ && item.enabled), item.content);
    }

    QLayout* MakeBox(QBoxLayout::Direction direction, const std::vector<Item>& items) const {
        // Has no parent until Fill or the grid adds it to an outer layout, which then takes
        // ownership.
        auto* box = new QBoxLayout(direction);
        Fill(*box, items);
        return box;
    }

    // Height that no control can use stays at the bottom instead of pulling the controls apart.
    static void KeepTogether(QLayout& layout) {
        if (!layout.expandingDirections().testFlag(Qt::Vertical))
            layout.setAlignment(Qt::AlignTop);
    }

    // The '0' stands for a half-width character. If it is 7 pixels wide, an Edit of 6 characters
    // gets 6 * 7 + 10 = 52 pixels.
    int TextWidth(int characters) const { return characters * window_.fontMetrics().horizontalAdvance('0'); }

    template <typename Widget>
    Widget* Register(Widget* widget, Id id) const {
        widget->setParent(&window_);
        widget->setEnabled(enabled_);
        window_.controls.push_back({id, widget});
        return widget;
    }

    template <typename Widget>
    Widget* Add(Id id) const {
        return Register(new Widget, id);
    }

    void SendOn(auto* widget, auto signal, Id id) const {
        // The window as context ends the connection when the window goes, so the captured pointer
        // is not used after that. The signal's own arguments are dropped.
        QObject::connect(widget, signal, &window_, [window = &window_, id] { window->SendCommand(id); });
    }

    template <typename Widget>
    Widget* AddButton(const auto& button) const {
        auto* widget = Add<Widget>(button.id);
        widget->setText(LiteralCaption(button.caption));
        // clicked comes from the mouse, the keyboard and click(), but not from setChecked. That is
        // why Dialog::SetChecked needs no signal blocker.
        SendOn(widget, &QAbstractButton::clicked, button.id);
        return widget;
    }

    template <typename Widget>
    Widget* AddField(Id id, int leastWidth) const {
        auto* widget = Add<SizedByTemplate<Widget>>(id);
        widget->setMinimumWidth(leastWidth);
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return widget;
    }

    template <typename Widget>
    Widget* AddSlider(Id id) const {
        auto* widget = AddField<Widget>(id, kLeastSliderLength);
        // Qt's sliders and scroll bars are vertical unless told otherwise.
        widget->setOrientation(Qt::Horizontal);
        // valueChanged also fires when code changes the value or narrows the range, so Dialog
        // blocks signals around both.
        SendOn(widget, &QAbstractSlider::valueChanged, id);
        return widget;
    }

    template <typename Widget>
    Widget* AddScrolling(Id id, int width, int rows) const {
        auto* widget = Add<SizedByTemplate<Widget>>(id);
        // Whole rows plus the frame above and below: 4 rows with a frame of 1 pixel need 4 * 18 +
        // 2 = 74 pixels.
        widget->setMinimumSize(TextWidth(width) + kFieldPadding + kArrowWidth,
                               rows * kListRowHeight + 2 * widget->frameWidth());
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return widget;
    }

    template <typename Widget>
    Widget* AddRows(const auto& view) const {
        auto* widget = AddScrolling<Widget>(view.id, view.width, view.rows);
        // A view doesn't take ownership of its delegate, so the widget is made its parent.
        widget->setItemDelegate(new EvenRows(widget));
        // Fires for changes from code too, so code that alters rows or the selection has to block
        // the widget's signals first.
        SendOn(widget, &Widget::itemSelectionChanged, view.id);
        return widget;
    }

    WindowState& window_;
    bool enabled_;
};

}  // namespace

void BuildControls(WindowState& window, const Item& content) {
    // The cast is unchecked: the window must already have a box layout when this is called.
    auto& column = static_cast<QBoxLayout&>(*window.layout());
    column.setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    // The root is wrapped in a list of one, so that Fill treats a single control and a whole
    // Column alike.
    Builder(window, true).Fill(column, {content});
}

}  // namespace qz::ui
