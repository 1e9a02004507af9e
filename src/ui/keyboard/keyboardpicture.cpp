/*
 * Draws the keyboard layout as a widget that scales to its size. Each key is filled by the kind of
 * its binding and shows its cap; a bound key also gets a label shrunk or split to fit, and a red
 * corner if it is bound more than once. A legend runs beneath. Faces arrive through setFaces keyed
 * by engine key name, and layoutKeyNames lists that name per layout index, so lookups go by index.
 * paintPicture leaves out the focus ring, so an exported picture lacks it; the widget adds the
 * ring and walks keys with the arrows.
 */
#include "ui/keyboard/keyboardpicture.h"

#include "console/reading/keytable.h"
#include "ui/keyboard/keyboardlayout.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <array>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

constexpr double Margin = 0.2;       // around the picture, in key widths
constexpr double LegendHeight = 0.8; // the colour legend under the keys
// Labels never go below this many pixels; below it they are cut short instead.
constexpr int SmallestLabelPixels = 6;
// How far a label may shrink on one line before it takes two.
constexpr double OneLineShrink = 0.8;
const QColor FocusMark(0x1f, 0x4e, 0xb4);

struct KindLook {
    ActionGroup kind;
    QColor colour;
    const char *name; // a source text, shown translated
};

const std::array<KindLook, 6> &kindLooks() {
    static const std::array<KindLook, 6> looks = {{
        {ActionGroup::Movement, QColor(0x8e, 0xca, 0xe6),
         QT_TRANSLATE_NOOP("quorbind::KeyboardPicture", "Movement")},
        {ActionGroup::Weapons, QColor(0xf4, 0xa2, 0x61),
         QT_TRANSLATE_NOOP("quorbind::KeyboardPicture", "Weapons")},
        {ActionGroup::Buy, QColor(0x90, 0xbe, 0x6d),
         QT_TRANSLATE_NOOP("quorbind::KeyboardPicture", "Buy")},
        {ActionGroup::Chat, QColor(0xff, 0xd1, 0x66),
         QT_TRANSLATE_NOOP("quorbind::KeyboardPicture", "Chat")},
        {ActionGroup::Cycles, QColor(0xcd, 0xb4, 0xdb),
         QT_TRANSLATE_NOOP("quorbind::KeyboardPicture", "Cycles")},
        {ActionGroup::Other, QColor(0xc8, 0xd6, 0xe5),
         QT_TRANSLATE_NOOP("quorbind::KeyboardPicture", "Other")},
    }};
    return looks;
}

const KindLook &lookOf(ActionGroup kind) {
    for (const KindLook &look : kindLooks()) {
        if (look.kind == kind)
            return look;
    }
    // A kind missing from the table takes the last entry's look, Other's.
    return kindLooks().back();
}

const QColor FreeKey(0xf6, 0xf6, 0xf6);
const QColor DeadKey(0xdc, 0xdc, 0xdc); // a key the game cannot bind
const QColor TwiceMark(0xd6, 0x28, 0x28);

// The engine's spelling of each key of the layout, worked out once.
const QList<QString> &layoutKeyNames() {
    // Indexed like keyboardLayout(), empty where a cap has no name; names are run through
    // engineKeyNumber and engineKeyName, as keyRect does with the key asked for, so the two
    // compare equal.
    static const QList<QString> names = [] {
        QList<QString> result;
        for (const KeyCap &cap : keyboardLayout())
            result << (cap.key.isEmpty() ? QString() : engineKeyName(engineKeyNumber(cap.key)));
        return result;
    }();
    return names;
}

struct Scale {
    double unit;
    QPointF origin;
};

Scale scaleFor(const QSizeF &size) {
    const QSizeF layout = keyboardLayoutSize();
    const double width = layout.width() + 2 * Margin;
    const double height = layout.height() + LegendHeight + 2 * Margin;
    // unit is pixels per key width: the smaller fit, at least 1. At the hint of 980 by 290 the
    // picture is 27.4 by 7.7 units with margins and legend, giving about 35.8 and 37.7, so the
    // unit is 35.8.
    const double unit = qMax(1.0, qMin(size.width() / width, size.height() / height));
    return {unit, QPointF(Margin * unit, Margin * unit)};
}

QRectF keyArea(const KeyCap &cap, const Scale &scale) {
    const QRectF &a = cap.area;
    return QRectF(scale.origin.x() + a.x() * scale.unit, scale.origin.y() + a.y() * scale.unit,
                  a.width() * scale.unit, a.height() * scale.unit)
        .adjusted(2, 2, -2, -2);
}

QFont captionFontFor(const QFont &base, const Scale &scale) {
    QFont font = base;
    // At a unit of 35.8 the caption is 8 pixels; the 7-pixel floor takes over below a unit of
    // about 29.
    font.setPixelSize(qMax(7, int(scale.unit * 0.24)));
    return font;
}

QFont labelFontFor(const QFont &base, const Scale &scale) {
    QFont font = base;
    font.setBold(true);
    font.setPixelSize(qMax(7, int(scale.unit * 0.21)));
    return font;
}

// Where a key's label goes: the key's inside under the line of its caption.
QRectF labelRoom(const QRectF &inner, const QFont &captionFont) {
    return inner.adjusted(0, QFontMetricsF(captionFont).lineSpacing(), 0, 0);
}

// The label in two lines: after the blank, semicolon, underscore or dash nearest its middle,
// else at the middle.
QStringList splitInTwo(const QString &label) {
    // The cut falls after the separator nearest the middle, an earlier one winning a tie. For "Buy
    // menu", 8 long, the middle is 4 and the blank at 3 gives cut 4: "Buy" and "menu". With no
    // separator the cut is the middle, at least 1.
    const qsizetype middle = label.size() / 2;
    qsizetype cut = -1;
    for (qsizetype at = 1; at < label.size(); ++at) {
        const QChar before = label.at(at - 1);
        if ((before == u' ' || before == u';' || before == u'_' || before == u'-') &&
            (cut < 0 || qAbs(at - middle) < qAbs(cut - middle)))
            cut = at;
    }
    if (cut < 0)
        cut = qMax<qsizetype>(1, middle);
    return {label.left(cut).trimmed(), label.mid(cut).trimmed()};
}

bool linesFit(const QStringList &lines, const QFont &font, const QSizeF &room) {
    const QFontMetricsF metrics(font);
    // Half a pixel of slack so fractional line spacing does not reject a fit.
    if (metrics.lineSpacing() * lines.size() > room.height() + 0.5)
        return false;
    for (const QString &line : lines) {
        if (metrics.horizontalAdvance(line) > room.width())
            return false;
    }
    return true;
}

} // namespace

// Tries one line from the starting size down to 80%, then two lines down to the floor, then one
// line below 80%, then the floor with the text elided. From 7 pixels, 80% gives 5, raised to 6, so
// one line is tried at 7 and 6, two lines at 7 and 6, and the third step has no sizes left.
FittedLabel fitKeyLabel(const QString &label, const QFont &font, const QSizeF &room) {
    FittedLabel fitted{font, {label}};
    const int largest = qMax(SmallestLabelPixels, font.pixelSize());
    const auto tryLines = [&](const QStringList &lines, int from, int to) {
        for (int pixels = from; pixels >= to; --pixels) {
            // Each attempt leaves its size in fitted.font; fitted.lines changes only on a fit.
            fitted.font.setPixelSize(pixels);
            if (linesFit(lines, fitted.font, room)) {
                fitted.lines = lines;
                return true;
            }
        }
        return false;
    };
    const int oneLineSmallest = qMax(SmallestLabelPixels, int(largest * OneLineShrink));
    // An empty label returns at once with the given font and its one empty line.
    if (label.isEmpty() || tryLines({label}, largest, oneLineSmallest))
        return fitted;
    const QStringList twoLines = splitInTwo(label);
    if (tryLines(twoLines, largest, SmallestLabelPixels) ||
        tryLines({label}, oneLineSmallest - 1, SmallestLabelPixels))
        return fitted;
    // Too long for the key even so: the smallest font, cut short at the end.
    fitted.font.setPixelSize(SmallestLabelPixels);
    const QFontMetricsF metrics(fitted.font);
    // The elided text is split in two only when two lines at the floor size fit the height.
    const bool twoFit = 2 * metrics.lineSpacing() <= room.height() + 0.5;
    fitted.lines.clear();
    if (twoFit) {
        fitted.lines << metrics.elidedText(twoLines.first(), Qt::ElideRight, room.width());
        fitted.lines << metrics.elidedText(twoLines.last(), Qt::ElideRight, room.width());
    } else {
        fitted.lines << metrics.elidedText(label, Qt::ElideRight, room.width());
    }
    return fitted;
}

KeyboardPicture::KeyboardPicture(QWidget *parent) : QWidget(parent) {
    setObjectName(u"KeyboardPicture"_s);
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The keys are reached with Tab and walked with the arrow keys, from the first one.
    setFocusPolicy(Qt::StrongFocus);
    // The focus starts on the first key in layout order that has an engine name.
    const QList<QString> &names = layoutKeyNames();
    for (qsizetype i = 0; i < names.size() && m_focus < 0; ++i) {
        if (!names.at(i).isEmpty())
            m_focus = i;
    }
}

void KeyboardPicture::setFaces(QHash<QString, KeyFace> faces) {
    // The whole map is replaced and the picture repainted.
    m_faces = std::move(faces);
    update();
}

QSize KeyboardPicture::sizeHint() const {
    return QSize(980, 290);
}

void KeyboardPicture::paintPicture(QPainter &painter, const QSizeF &size) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    const Scale scale = scaleFor(size);
    // The widget's font on screen and in the exported picture alike.
    const QFont captionFont = captionFontFor(font(), scale);
    const QFont labelFont = labelFontFor(font(), scale);

    const QList<KeyCap> &caps = keyboardLayout();
    const QList<QString> &names = layoutKeyNames();
    for (qsizetype i = 0; i < caps.size(); ++i) {
        const QRectF area = keyArea(caps.at(i), scale);
        // Nameless caps are never looked up, so they stay grey even if the map holds an empty key.
        const auto face = names.at(i).isEmpty() ? m_faces.cend() : m_faces.constFind(names.at(i));
        const bool bound = face != m_faces.cend();
        const QColor fill = names.at(i).isEmpty() ? DeadKey
                            : bound               ? lookOf(face->kind).colour
                                                  : FreeKey;
        painter.setPen(QPen(QColor(0x66, 0x66, 0x66), 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(area, 4, 4);

        const QRectF inner = area.adjusted(3, 1, -3, -1);
        painter.setFont(captionFont);
        painter.setPen(names.at(i).isEmpty() ? QColor(0x99, 0x99, 0x99) : QColor(0x33, 0x33, 0x33));
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, caps.at(i).caption);
        if (!bound)
            continue;
        // The label takes the room under the cap's line, centred at its bottom, with the same
        // fonts and room labelFor measures.
        const QRectF room = labelRoom(inner, captionFont);
        const FittedLabel label = fitKeyLabel(face->label, labelFont, room.size());
        painter.setFont(label.font);
        painter.setPen(Qt::black);
        painter.drawText(room, Qt::AlignHCenter | Qt::AlignBottom, label.lines.join(u'\n'));
        if (face->boundTwice) {
            // A red corner: the script binds this key more than once, and the last one wins.
            const double corner = scale.unit * 0.28;
            QPainterPath mark;
            mark.moveTo(area.topRight() + QPointF(-corner, 0));
            mark.lineTo(area.topRight());
            mark.lineTo(area.topRight() + QPointF(0, corner));
            mark.closeSubpath();
            painter.fillPath(mark, TwiceMark);
        }
    }

    // The legend: a swatch and a word for each kind, then the mark for keys bound twice.
    const QSizeF layout = keyboardLayoutSize();
    double x = scale.origin.x();
    // The legend sits 0.2 key widths under the keys, inside the 0.8 scaleFor keeps for it; each
    // entry moves x on past its swatch and text.
    const double y = scale.origin.y() + (layout.height() + 0.2) * scale.unit;
    const double swatch = scale.unit * 0.4;
    painter.setFont(captionFont);
    const QFontMetricsF metrics(captionFont);
    const auto legendEntry = [&](const QColor &colour, const QString &text) {
        painter.setPen(QColor(0x66, 0x66, 0x66));
        painter.setBrush(colour);
        painter.drawRect(QRectF(x, y, swatch, swatch));
        painter.setPen(Qt::black);
        x += swatch + scale.unit * 0.12;
        painter.drawText(QPointF(x, y + swatch * 0.85), text);
        x += metrics.horizontalAdvance(text) + scale.unit * 0.4;
    };
    for (const KindLook &look : kindLooks())
        legendEntry(look.colour, tr(look.name));
    legendEntry(TwiceMark, tr("bound more than once"));
    painter.restore();
}

QRect KeyboardPicture::keyRect(const QString &key) const {
    // Where a name appears twice, as SHIFT, CTRL and ALT do, the left key is found first; a key
    // not on the layout gives an empty rect.
    const QString name = engineKeyName(engineKeyNumber(key));
    const Scale scale = scaleFor(size());
    const QList<QString> &names = layoutKeyNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!names.at(i).isEmpty() && names.at(i) == name)
            return keyArea(keyboardLayout().at(i), scale).toRect();
    }
    return {};
}

QString KeyboardPicture::keyAt(QPoint point) const {
    const Scale scale = scaleFor(size());
    const QList<QString> &names = layoutKeyNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The first area holding the point wins; a nameless cap or the 4-pixel gaps between keys
        // give an empty name, which neither clicks nor shows a tooltip.
        if (keyArea(keyboardLayout().at(i), scale).contains(point))
            return names.at(i);
    }
    return {};
}

// size is the whole picture's, not the key's, so the label is fitted with the scale paintPicture
// would use at that size. Empty when the key has no face or is not on the layout.
FittedLabel KeyboardPicture::labelFor(const QString &key, const QSizeF &size) const {
    const auto face = m_faces.constFind(key);
    const QString name = engineKeyName(engineKeyNumber(key));
    const QList<QString> &names = layoutKeyNames();
    const qsizetype at = names.indexOf(name);
    if (face == m_faces.cend() || name.isEmpty() || at < 0)
        return {};
    const Scale scale = scaleFor(size);
    const QRectF inner = keyArea(keyboardLayout().at(at), scale).adjusted(3, 1, -3, -1);
    return fitKeyLabel(face->label, labelFontFor(font(), scale),
                       labelRoom(inner, captionFontFor(font(), scale)).size());
}

QString KeyboardPicture::focusedKey() const {
    return m_focus < 0 ? QString() : layoutKeyNames().at(m_focus);
}

QString KeyboardPicture::toolTipFor(const QString &key) const {
    const auto face = m_faces.constFind(key);
    if (face == m_faces.cend())
        return key + tr(": not bound");
    return key + u": "_s + face->bindText;
}

void KeyboardPicture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paintPicture(painter, size());
    // The focus is marked on screen only, never in the exported picture.
    if (hasFocus() && m_focus >= 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(FocusMark, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(keyArea(keyboardLayout().at(m_focus), scaleFor(size())), 4, 4);
    }
}

void KeyboardPicture::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Keypad arrows carry KeypadModifier, so they walk the keys too; arrows with Shift, Ctrl
        // and the like go on to QWidget.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            moveFocus(Qt::Key(event->key()));
            return;
        }
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeat is ignored, so holding Space clicks the key once.
        if (m_focus >= 0 && !event->isAutoRepeat()) {
            Q_EMIT keyClicked(focusedKey());
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void KeyboardPicture::moveFocus(Qt::Key direction) {
    if (m_focus < 0)
        return;
    const QList<KeyCap> &caps = keyboardLayout();
    const QList<QString> &names = layoutKeyNames();
    const QPointF from = caps.at(m_focus).area.center();
    const bool across = direction == Qt::Key_Left || direction == Qt::Key_Right;
    const double sign = direction == Qt::Key_Right || direction == Qt::Key_Down ? 1 : -1;
    // The nearest key that way: its distance along the way, and twice its distance aside, so
    // that the key on the same row (or in the same column) wins over a nearer one off it.
    qsizetype best = -1;
    double bestScore = 0;
    for (qsizetype i = 0; i < caps.size(); ++i) {
        if (i == m_focus || names.at(i).isEmpty())
            continue;
        const QPointF to = caps.at(i).area.center();
        const double along = sign * (across ? to.x() - from.x() : to.y() - from.y());
        const double aside = qAbs(across ? to.y() - from.y() : to.x() - from.x());
        // Keys level with the focus or behind it are skipped. From Q, Down scores A at 1 along
        // plus 2 × 0.25 aside, 1.5, and Caps Lock at 1 plus 2 × 1.125, 3.25, so A wins; ties keep
        // the earlier key.
        if (along < 0.25)
            continue;
        const double score = along + 2 * aside;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    // With no key that way the focus stays put.
    if (best >= 0) {
        m_focus = best;
        update();
    }
}

void KeyboardPicture::mousePressEvent(QMouseEvent *event) {
    const QString key = keyAt(event->position().toPoint());
    if (!key.isEmpty() && event->button() == Qt::LeftButton)
        Q_EMIT keyClicked(key);
}

bool KeyboardPicture::event(QEvent *event) {
    // Focus changes repaint so the focus ring appears and goes.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString key = keyAt(help->pos());
        if (key.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), toolTipFor(key), this);
        // Tooltip events end here, with the tooltip hidden over gaps and nameless caps.
        return true;
    }
    return QWidget::event(event);
}

} // namespace quorbind
