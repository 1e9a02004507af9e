#include "ui/keyboard/keyboardpicture.h"

#include "console/reading/keytable.h"
#include "ui/keyboard/keyboardlayout.h"

#include <QHelpEvent>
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
    return kindLooks().back();
}

const QColor FreeKey(0xf6, 0xf6, 0xf6);
const QColor DeadKey(0xdc, 0xdc, 0xdc); // a key the game cannot bind
const QColor TwiceMark(0xd6, 0x28, 0x28);

// The engine's spelling of each key of the layout, worked out once.
const QList<QString> &layoutKeyNames() {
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
    const double unit = qMax(1.0, qMin(size.width() / width, size.height() / height));
    return {unit, QPointF(Margin * unit, Margin * unit)};
}

QRectF keyArea(const KeyCap &cap, const Scale &scale) {
    const QRectF &a = cap.area;
    return QRectF(scale.origin.x() + a.x() * scale.unit, scale.origin.y() + a.y() * scale.unit,
                  a.width() * scale.unit, a.height() * scale.unit)
        .adjusted(2, 2, -2, -2);
}

} // namespace

KeyboardPicture::KeyboardPicture(QWidget *parent) : QWidget(parent) {
    setObjectName(u"KeyboardPicture"_s);
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KeyboardPicture::setFaces(QHash<QString, KeyFace> faces) {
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
    QFont captionFont = painter.font();
    captionFont.setPixelSize(qMax(7, int(scale.unit * 0.24)));
    QFont labelFont = captionFont;
    labelFont.setBold(true);
    labelFont.setPixelSize(qMax(7, int(scale.unit * 0.21)));

    const QList<KeyCap> &caps = keyboardLayout();
    const QList<QString> &names = layoutKeyNames();
    for (qsizetype i = 0; i < caps.size(); ++i) {
        const QRectF area = keyArea(caps.at(i), scale);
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
        painter.setFont(labelFont);
        painter.setPen(Qt::black);
        const QString label =
            QFontMetrics(labelFont).elidedText(face->label, Qt::ElideRight, int(inner.width()));
        painter.drawText(inner, Qt::AlignHCenter | Qt::AlignBottom, label);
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
        if (keyArea(keyboardLayout().at(i), scale).contains(point))
            return names.at(i);
    }
    return {};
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
}

void KeyboardPicture::mousePressEvent(QMouseEvent *event) {
    const QString key = keyAt(event->position().toPoint());
    if (!key.isEmpty() && event->button() == Qt::LeftButton)
        Q_EMIT keyClicked(key);
}

bool KeyboardPicture::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString key = keyAt(help->pos());
        if (key.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), toolTipFor(key), this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace quorbind
