#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <functional>

#include "platform/ui/look_private.h"

namespace qz::ui {
namespace {

constexpr int kFontPixels = 12;
constexpr int kControlHeight = 21;
constexpr int kButtonPadding = 6;

constexpr QColor kFace{0xEF, 0xEF, 0xEF};
constexpr QColor kSelection{0x2F, 0x6F, 0xC0};
constexpr QColor kToggledFace{0x9C, 0xC4, 0xF4};
constexpr QColor kDisabledText{0x80, 0x80, 0x80};  // Disabled edits display values, so this must be legible.

constexpr QColor kWarning{0xE0, 0x90, 0x10};
constexpr QColor kError{0xC8, 0x38, 0x30};

constexpr int kIconSide = 128;

// The drawing's origin is the icon's centre.
QIcon MakeIcon(const std::function<void(QPainter&)>& draw) {
    QPixmap picture(kIconSide, kIconSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(picture.rect()).center());
    draw(painter);
    painter.end();
    return picture;
}

QIcon SignOnDisc(const QString& sign, QColor color) {
    return MakeIcon([&](QPainter& painter) {
        constexpr int kRadius = kIconSide / 2 - 2;
        QFont font(kGothicFamily, -1, QFont::Bold);
        font.setPixelSize(kIconSide * 3 / 4);
        QPainterPath glyph;
        glyph.addText({}, font, sign);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QPoint(), kRadius, kRadius);
        painter.fillPath(glyph.translated(-glyph.boundingRect().center()), Qt::white);
    });
}

// A cube seen from above one corner: the same face three times, a third of a turn apart.
void DrawCube(QPainter& painter) {
    constexpr QPointF kFaceCorners[] = {{0, 0}, {-52, -30}, {0, -60}, {52, -30}};
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QColor& color : {kToggledFace, kSelection.darker(), kSelection}) {
        painter.setBrush(color);
        painter.drawPolygon(kFaceCorners, std::size(kFaceCorners));
        painter.rotate(120);
    }
}

// Tool dialogs share the screen with the model, so their controls are compact.
class CompactStyle : public QProxyStyle {
public:
    CompactStyle() : QProxyStyle("fusion") {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize usual = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (!widget || widget->window()->windowType() != Qt::Tool)
            return usual;
        if (type == CT_PushButton)
            return {contents.width() + 2 * kButtonPadding,
                    std::max(kControlHeight, contents.height() + kButtonPadding)};
        if (type == CT_LineEdit || type == CT_ComboBox)
            return {usual.width(), kControlHeight};
        return usual;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element == PE_PanelButtonCommand && button && button->state.testFlag(State_On)) {
            QStyleOptionButton toggled = *button;
            toggled.palette.setColor(QPalette::Button, kToggledFace);
            QProxyStyle::drawPrimitive(element, &toggled, painter, widget);
        } else {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    // An item of the menu bar that is chosen from the keyboard while its menu is shut shows as chosen too.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && item->state.testFlag(State_Selected)) {
            QStyleOptionMenuItem chosen = *item;
            chosen.state |= State_Sunken;
            QProxyStyle::drawControl(element, &chosen, painter, widget);
        } else {
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        switch (hint) {
        case SH_ComboBox_Popup:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
        case SH_ItemView_ActivateItemOnSingleClick:
        // The toolkit's own would give the menu bar the focus, away from the view: the window layer moves the
        // keys along the bar itself.
        case SH_MenuBar_AltKeyNavigation:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        switch (icon) {
        case SP_MessageBoxInformation:
            return SignOnDisc("i", kSelection);
        case SP_MessageBoxQuestion:
            return SignOnDisc("?", kSelection);
        case SP_MessageBoxWarning:
            return SignOnDisc("!", kWarning);
        case SP_MessageBoxCritical:
            return SignOnDisc("×", kError);
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

    // This reaches the file dialog's own boxes too, which quote file names.
    void polish(QWidget* widget) override {
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            box->setTextFormat(Qt::PlainText);
        QProxyStyle::polish(widget);
    }
    using QProxyStyle::polish;
};

QPalette MakePalette() {
    QPalette palette(kFace);
    palette.setColor(QPalette::Highlight, kSelection);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, kFace);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    return palette;
}

}  // namespace

void ApplyLook() {
    // The style keeps the pictures of controls in the toolkit's pixmap cache, under names made from each
    // control's palette, and with a palette of our own every new control has a palette of its own. The cache
    // keeps every name that it ever held, even after it drops the picture, so windows that are made anew at
    // each change of mode would grow it without end. The controls are few and quickly drawn.
    QPixmapCache::setCacheLimit(0);
    QApplication::setStyle(new CompactStyle);
    QApplication::setPalette(MakePalette());
    QFont font(kGothicFamily);
    font.setPixelSize(kFontPixels);
    QApplication::setFont(font);
    QApplication::setWindowIcon(MakeIcon(DrawCube));
}

}  // namespace qz::ui
