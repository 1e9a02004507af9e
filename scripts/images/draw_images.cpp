// Draws the program's pictures into src/ui/images. Not part of the build; run it again after
// changing a picture:
//   g++ -std=c++20 -fPIC draw_images.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw
//   QT_QPA_PLATFORM=offscreen /tmp/draw src/ui/images
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Shared colours: Navy is also the key-cap letter colour and the colour the config strip fades
// from.
const QColor Navy(24, 32, 72);
const QColor Gold(240, 200, 40);
const QColor Orange(235, 120, 30);

QImage canvas(int width, int height) {
    // Filled transparent so whatever is left unpainted stays see-through in the saved PNG.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QFont face(int pixelSize, bool bold = true, bool italic = false) {
    // The font is asked for by family name; if it is missing, Qt substitutes another font, which
    // changes text widths and so where headerLogo puts its keys.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A crosshair: a ring with four ticks and a dot.
void crosshair(QPainter &p, QPointF centre, qreal radius, const QColor &colour, qreal width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    // The ticks run from 0.45 to 1.3 radii, crossing the ring and sticking out past it: with
    // radius 52 they span 23.4 to 67.6 from the centre.
    const qreal in = radius * 0.45, out = radius * 1.3;
    p.drawLine(centre + QPointF(-out, 0), centre + QPointF(-in, 0));
    p.drawLine(centre + QPointF(out, 0), centre + QPointF(in, 0));
    p.drawLine(centre + QPointF(0, -out), centre + QPointF(0, -in));
    p.drawLine(centre + QPointF(0, out), centre + QPointF(0, in));
    p.setBrush(colour);
    // The centre dot's radius equals the pen width, and it is drawn with the same pen around it.
    p.drawEllipse(centre, width, width);
}

// A key cap with a letter on it.
void keyCap(QPainter &p, QRectF r, const QString &letter, int pixelSize) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(250, 250, 250));
    g.setColorAt(1, QColor(190, 195, 205));
    p.setPen(QPen(QColor(70, 70, 80), 1));
    p.setBrush(g);
    // The corner radii are 15% of each side.
    p.drawRoundedRect(r, r.width() * 0.15, r.height() * 0.15);
    p.setPen(Navy);
    p.setFont(face(pixelSize));
    // Trimming 8% off the bottom sets the letter a little above the cap's centre.
    p.drawText(r.adjusted(0, 0, 0, -r.height() * 0.08), Qt::AlignCenter, letter);
}

QImage icon(int size) {
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Every length is a fraction of size, so the 256 and 33 icons are the same picture. The
    // crosshair pen is max(1, s/24): about 10.7 at 256 and 1.375 at 33.
    const qreal s = size;
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, QColor(40, 56, 120));
    g.setColorAt(1, Navy);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The half-pixel inset and s - 1 keep the antialiased edge inside the image.
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.18, s * 0.18);
    // The cap spans 0.14 to 0.72 of the size, so the crosshair below is centred on its
    // bottom-right corner.
    keyCap(p, QRectF(s * 0.14, s * 0.14, s * 0.58, s * 0.58), QStringLiteral("Q"), qRound(s * 0.4));
    crosshair(p, QPointF(s * 0.72, s * 0.72), s * 0.14, Gold, qMax(1.0, s / 24));
    return image;
}

QImage headerLogo() {
    QImage image = canvas(385, 41);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath text;
    // The text is drawn as a path so it can be filled with a gradient and outlined.
    text.addText(4, 31, face(27, true, true), QStringLiteral("CS 1.3 configs"));
    QLinearGradient g(0, 4, 0, 36);
    g.setColorAt(0, Gold);
    g.setColorAt(1, Orange);
    p.setPen(QPen(QColor(90, 30, 0), 1.5));
    p.setBrush(g);
    p.drawPath(text);
    // Keys start 18 px after the text; each is 24 wide with a 27 step, so the fourth ends at right
    // + 105 and the crosshair centre at right + 128 clears it.
    const qreal right = text.boundingRect().right() + 18;
    for (int i = 0; i < 4; ++i)
        keyCap(p, QRectF(right + i * 27, 9, 24, 24), QStringLiteral("WASD").mid(i, 1), 13);
    crosshair(p, QPointF(right + 4 * 27 + 20, 21), 9, Gold, 2);
    return image;
}

QImage mainTabPicture() {
    QImage image = canvas(121, 113);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A mouse: body, wheel gap and the two buttons.
    QPainterPath body;
    // A radius of 26, half the 52 width, makes the top and bottom fully round.
    body.addRoundedRect(QRectF(62, 18, 52, 84), 26, 26);
    QLinearGradient g(62, 0, 114, 0);
    g.setColorAt(0, QColor(90, 100, 130));
    g.setColorAt(1, QColor(40, 48, 80));
    p.setPen(QPen(QColor(20, 20, 30), 1.5));
    p.setBrush(g);
    p.drawPath(body);
    // The horizontal line at y 52 ends the buttons; the vertical line at x 88, midway along 62 to
    // 114, splits them.
    p.drawLine(QPointF(62, 52), QPointF(114, 52));
    p.drawLine(QPointF(88, 18), QPointF(88, 52));
    p.setPen(QPen(QColor(200, 200, 220), 1));
    p.setFont(face(10));
    p.drawText(QRectF(62, 30, 26, 16), Qt::AlignCenter, QStringLiteral("1"));
    p.drawText(QRectF(88, 30, 26, 16), Qt::AlignCenter, QStringLiteral("2"));
    // The cord.
    p.setPen(QPen(QColor(40, 40, 50), 2));
    p.setBrush(Qt::NoBrush);
    // The cord leaves the middle of the mouse's top and curves left.
    QPainterPath cord(QPointF(88, 18));
    cord.cubicTo(QPointF(88, 4), QPointF(60, 2), QPointF(50, 12));
    p.drawPath(cord);
    // Keys beside it.
    keyCap(p, QRectF(22, 40, 28, 28), QStringLiteral("W"), 14);
    keyCap(p, QRectF(4, 72, 28, 28), QStringLiteral("A"), 14);
    keyCap(p, QRectF(34, 72, 28, 28), QStringLiteral("S"), 14);
    return image;
}

QImage configTabPicture() {
    QImage image = canvas(265, 25);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 265, 0);
    g.setColorAt(0, Navy);
    // The same navy with alpha 0, so the strip fades out to the right.
    g.setColorAt(1, QColor(24, 32, 72, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 1, 265, 23), 6, 6);
    p.setPen(Gold);
    p.setFont(face(14, true, true));
    p.drawText(QRectF(10, 0, 250, 25), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("bind \"key\" \"action\""));
    return image;
}

QImage aboutPicture() {
    QImage image = canvas(241, 217);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The corners lie about 162 from the centre, beyond radius 130, so they take the end colour
    // under Qt's default pad spread.
    QRadialGradient g(QPointF(120, 108), 130);
    g.setColorAt(0, QColor(60, 80, 160));
    g.setColorAt(1, Navy);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, 241, 217), 12, 12);
    crosshair(p, QPointF(120, 92), 52, Gold, 4);
    // The 48 px cap has its centre at (120, 92), on the crosshair's centre.
    keyCap(p, QRectF(96, 68, 48, 48), QStringLiteral("Q"), 32);
    p.setPen(QColor(230, 230, 240));
    p.setFont(face(22, true, true));
    p.drawText(QRectF(0, 162, 241, 40), Qt::AlignCenter, QStringLiteral("Quorbind"));
    return image;
}

} // namespace

int main(int argc, char *argv[]) {
    // The application object is needed before fonts can be used; the instructions above run it on
    // the offscreen platform.
    QGuiApplication app(argc, argv);
    // Pictures are written to the first argument's folder, else to the current one.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // The &= chain still tries every save after a failure, and the exit code is 1 if any save
    // failed.
    bool ok = icon(256).save(out.filePath(QStringLiteral("quorbind.png")));
    ok &= icon(33).save(out.filePath(QStringLiteral("header-icon.png")));
    ok &= headerLogo().save(out.filePath(QStringLiteral("header-logo.png")));
    ok &= mainTabPicture().save(out.filePath(QStringLiteral("tab-main.png")));
    ok &= configTabPicture().save(out.filePath(QStringLiteral("tab-config.png")));
    ok &= aboutPicture().save(out.filePath(QStringLiteral("about.png")));
    return ok ? 0 : 1;
}
