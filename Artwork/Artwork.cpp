#include "Artwork/Artwork.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace Artwork {
namespace {

// Every picture is drawn in a design square of its own size in logical
// pixels; the painter scales it to the requested size and pixel ratio.
using Drawing = std::function<void(QPainter&)>;

QPixmap Render(int logicalSize, int designSize, qreal dpr, const Drawing& draw) {
    if (!(dpr > 0)) dpr = 1;
    const int devicePixels = qCeil(logicalSize * dpr - 1e-9);
    QPixmap pixmap(devicePixels, devicePixels);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = qreal(logicalSize) / designSize;
    painter.scale(scale, scale);
    draw(painter);
    return pixmap;
}

enum class Id {
    Flag,
    ContrastFlag,
    Mine,
    Spade,
    Bonus,
    Bell,
    InfoMine,
    InfoFlag,
    Book,
    SmallMine,
    Check,
    Cross,
};

// The pictures are asked for on every paint; draw each one once per ratio.
QPixmap Cached(Id id, qreal dpr, int logicalSize, int designSize, const Drawing& draw) {
    static std::map<std::pair<Id, qint64>, QPixmap> cache;
    const auto key = std::make_pair(id, qRound64(dpr * 1000));
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, Render(logicalSize, designSize, dpr, draw)).first;
    return found->second;
}

QPen Outline(QColor colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The flag's parts in its 18 x 18 design square: a mound for the foot and
// a waving pennant from the pole to the right.
QPainterPath FlagFoot() {
    QPainterPath foot;
    foot.moveTo(0.4, 17.6);
    foot.lineTo(9.6, 17.6);
    foot.cubicTo(9.2, 15.4, 7.6, 14.4, 5.0, 14.4);
    foot.cubicTo(2.4, 14.4, 0.8, 15.4, 0.4, 17.6);
    foot.closeSubpath();
    return foot;
}

QPainterPath FlagPennant() {
    QPainterPath pennant;
    pennant.moveTo(6.1, 1.8);
    pennant.cubicTo(9.5, 1.2, 12.5, 4.8, 17.3, 5.9);
    pennant.cubicTo(13.5, 7.6, 10.0, 9.4, 6.1, 10.6);
    pennant.closeSubpath();
    return pennant;
}

// A blue pennant on a dark red pole standing in a black foot, drawn into
// `box` (the design is an 18 x 18 square).
void DrawFlag(QPainter& p, const QRectF& box) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 18.0, box.height() / 18.0);

    // Foot: a black mound around the bottom of the pole.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawPath(FlagFoot());
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(QRectF(2.6, 15.0, 3.0, 1.0));

    // Pole: dark red with a lighter left edge.
    QLinearGradient pole(3.9, 0, 6.1, 0);
    pole.setColorAt(0.0, QColor(200, 40, 40));
    pole.setColorAt(0.45, QColor(150, 10, 10));
    pole.setColorAt(1.0, QColor(90, 0, 0));
    p.setBrush(pole);
    p.drawRect(QRectF(3.9, 1.6, 2.2, 13.4));
    p.setBrush(QColor(120, 0, 0));
    p.drawEllipse(QPointF(5.0, 1.35), 1.25, 1.25);

    // Pennant: a waving blue triangle from the pole to the right.
    QLinearGradient blue(6, 2, 14, 10);
    blue.setColorAt(0.0, QColor(70, 130, 255));
    blue.setColorAt(1.0, QColor(10, 40, 190));
    p.setBrush(blue);
    p.setPen(Outline(QColor(0, 20, 110), 0.7));
    p.drawPath(FlagPennant());
    p.restore();
}

// The flag for the contrast option's mid-grey covered squares. There the
// normal flag's blue and red are hardly lighter or darker than the grey
// and only its outline stands out, so this one has the same pennant and
// foot in plain dark colours, each more than 4 : 1 from the grey: a navy
// pennant, a pole of a red so dark it reads as black, a black foot. No
// gradients and no highlights, which would bring parts of it back to the
// grey's lightness. The pole is three whole pixels wide at the normal size,
// so that its edges fall on pixels and are not blurred into grey. (A white
// halo around it was tried: each edge it adds, white to grey and dark to
// white, is blurred through the grey's lightness, and it left fewer of the
// flag's pixels standing out than this.) Drawn into `box` like the normal
// flag.
void DrawContrastFlag(QPainter& p, const QRectF& box) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 18.0, box.height() / 18.0);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawPath(FlagFoot());

    p.setBrush(QColor(60, 0, 0));
    p.drawRect(QRectF(3.0, 1.6, 3.0, 13.4));
    p.drawEllipse(QPointF(4.5, 1.35), 1.25, 1.25);

    p.setBrush(QColor(0, 0, 110));
    p.setPen(Outline(QColor(0, 0, 40), 0.7));
    p.drawPath(FlagPennant());
    p.restore();
}

// A grey round mine with eight spikes around `centre`; `radius` is the
// reach of the longest spikes.
void DrawMine(QPainter& p, QPointF centre, qreal radius) {
    p.save();
    p.translate(centre);
    p.scale(radius / 12.0, radius / 12.0);

    const QColor spike(55, 55, 60);
    for (int i = 0; i < 8; ++i) {
        const bool straight = i % 2 == 0;
        const qreal reach = straight ? 10.6 : 9.0;
        const qreal angle = qDegreesToRadians(45.0 * i);
        const QPointF tip(std::cos(angle) * reach, std::sin(angle) * reach);
        p.setPen(QPen(spike, straight ? 2.4 : 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(0, 0), tip);
        p.setPen(Qt::NoPen);
        p.setBrush(spike);
        p.drawEllipse(tip, straight ? 1.3 : 1.1, straight ? 1.3 : 1.1);
    }

    QRadialGradient body(QPointF(-2.6, -2.6), 10.5);
    body.setColorAt(0.0, QColor(235, 235, 238));
    body.setColorAt(0.35, QColor(165, 165, 170));
    body.setColorAt(1.0, QColor(70, 70, 75));
    p.setBrush(body);
    p.setPen(Outline(QColor(40, 40, 45), 0.9));
    p.drawEllipse(QPointF(0, 0), 7.4, 7.4);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(QPointF(-2.8, -2.8), 1.7, 1.3);
    p.restore();
}

// A small garden spade: red grip and shaft above, grey blade below.
void DrawSpade(QPainter& p) {
    p.setPen(Outline(QColor(90, 0, 0), 0.7));
    QLinearGradient red(0, 4, 0, 8);
    red.setColorAt(0.0, QColor(255, 70, 60));
    red.setColorAt(1.0, QColor(190, 10, 10));
    p.setBrush(red);
    p.drawRoundedRect(QRectF(10.2, 4.4, 10.6, 3.4), 1.6, 1.6);  // T grip

    QLinearGradient shaft(14.3, 0, 16.7, 0);
    shaft.setColorAt(0.0, QColor(235, 50, 40));
    shaft.setColorAt(1.0, QColor(150, 0, 0));
    p.setBrush(shaft);
    p.drawRect(QRectF(14.3, 7.8, 2.4, 9.0));

    // Collar where the shaft meets the blade.
    p.setPen(Outline(QColor(60, 60, 65), 0.6));
    p.setBrush(QColor(120, 120, 128));
    p.drawRoundedRect(QRectF(13.4, 15.8, 4.2, 2.4), 0.6, 0.6);

    QPainterPath blade;
    blade.moveTo(10.0, 18.0);
    blade.lineTo(21.0, 18.0);
    blade.lineTo(21.0, 23.0);
    blade.cubicTo(21.0, 25.4, 18.2, 27.1, 15.5, 27.5);
    blade.cubicTo(12.8, 27.1, 10.0, 25.4, 10.0, 23.0);
    blade.closeSubpath();
    QLinearGradient metal(10, 0, 21, 0);
    metal.setColorAt(0.0, QColor(120, 122, 128));
    metal.setColorAt(0.4, QColor(215, 217, 222));
    metal.setColorAt(1.0, QColor(110, 112, 118));
    p.setBrush(metal);
    p.setPen(Outline(QColor(60, 60, 66), 0.8));
    p.drawPath(blade);
    p.setPen(Outline(QColor(245, 245, 250, 200), 0.7));
    p.drawLine(QPointF(12.2, 19.5), QPointF(12.2, 23.2));
}

void DrawBonus(QPainter& p) {
    // Handle.
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(QColor(90, 90, 95), 2.2));
    p.drawRoundedRect(QRectF(11.0, 4.2, 10.0, 7.0), 2.0, 2.0);
    // Case.
    QLinearGradient white(0, 9, 0, 29);
    white.setColorAt(0.0, QColor(255, 255, 255));
    white.setColorAt(1.0, QColor(215, 218, 222));
    p.setBrush(white);
    p.setPen(Outline(QColor(110, 110, 115), 1.0));
    p.drawRoundedRect(QRectF(2.5, 9.0, 27.0, 19.5), 3.0, 3.0);
    // Red cross.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 20, 30));
    p.drawRect(QRectF(13.6, 12.0, 4.8, 13.6));
    p.drawRect(QRectF(9.2, 16.4, 13.6, 4.8));
}

void DrawBell(QPainter& p) {
    // Rays on both sides.
    p.setPen(Outline(QColor(255, 160, 0), 1.7));
    const QLineF rays[] = {
        {6.8, 9.0, 3.4, 5.6},
        {5.8, 14.2, 1.8, 13.4},
        {6.4, 19.2, 2.6, 21.0},
    };
    for (const QLineF& ray : rays) {
        p.drawLine(ray);
        p.drawLine(QLineF(32 - ray.x1(), ray.y1(), 32 - ray.x2(), ray.y2()));
    }
    // Knob, clapper, body, lip.
    p.setPen(Outline(QColor(140, 90, 0), 0.9));
    p.setBrush(QColor(235, 175, 0));
    p.drawEllipse(QPointF(16.0, 4.8), 1.8, 1.8);
    p.drawEllipse(QPointF(16.0, 25.6), 2.4, 2.4);
    QPainterPath body;
    body.moveTo(16.0, 6.4);
    body.cubicTo(10.8, 6.4, 9.6, 10.5, 9.6, 15.5);
    body.cubicTo(9.6, 19.0, 8.6, 20.6, 7.0, 22.0);
    body.lineTo(25.0, 22.0);
    body.cubicTo(23.4, 20.6, 22.4, 19.0, 22.4, 15.5);
    body.cubicTo(22.4, 10.5, 21.2, 6.4, 16.0, 6.4);
    body.closeSubpath();
    QLinearGradient gold(9, 0, 23, 0);
    gold.setColorAt(0.0, QColor(255, 245, 140));
    gold.setColorAt(0.45, QColor(255, 215, 30));
    gold.setColorAt(1.0, QColor(215, 150, 0));
    p.setBrush(gold);
    p.drawPath(body);
    p.drawRoundedRect(QRectF(6.0, 21.2, 20.0, 2.8), 1.4, 1.4);
    p.setPen(Outline(QColor(255, 255, 230, 220), 1.0));
    p.drawLine(QPointF(12.4, 11.5), QPointF(11.9, 17.5));
}

void DrawBook(QPainter& p) {
    // Pages, seen at the right and bottom edge of the cover.
    p.setPen(Outline(QColor(120, 120, 120), 0.8));
    p.setBrush(QColor(250, 248, 238));
    p.drawRoundedRect(QRectF(8.6, 5.2, 18.6, 24.6), 1.2, 1.2);
    p.setPen(Outline(QColor(200, 196, 185), 0.6));
    p.drawLine(QPointF(26.0, 7.0), QPointF(26.0, 28.0));
    p.drawLine(QPointF(10.0, 28.6), QPointF(25.4, 28.6));
    // Cover and spine.
    QLinearGradient cover(6, 3, 24, 27);
    cover.setColorAt(0.0, QColor(60, 110, 220));
    cover.setColorAt(1.0, QColor(20, 50, 150));
    p.setBrush(cover);
    p.setPen(Outline(QColor(10, 30, 90), 0.9));
    p.drawRoundedRect(QRectF(5.0, 3.0, 19.8, 24.8), 1.4, 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 35, 110));
    p.drawRect(QRectF(5.5, 3.5, 2.6, 23.8));
    // Question mark.
    QPainterPath hook;
    hook.moveTo(12.2, 11.4);
    hook.arcTo(QRectF(12.2, 7.4, 8.0, 8.0), 180, -270);
    hook.lineTo(16.2, 18.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 215, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 215, 0));
    p.drawEllipse(QPointF(16.2, 22.4), 1.6, 1.6);
}

void DrawCheck(QPainter& p) {
    QPainterPath tick;
    tick.moveTo(3.0, 8.6);
    tick.lineTo(6.6, 12.2);
    tick.lineTo(13.2, 4.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(Outline(QColor(0, 90, 0), 3.6));
    p.drawPath(tick);
    p.setPen(Outline(QColor(40, 190, 40), 2.0));
    p.drawPath(tick);
}

void DrawCross(QPainter& p) {
    const QLineF strokes[] = {{4.0, 4.0, 12.0, 12.0}, {12.0, 4.0, 4.0, 12.0}};
    p.setPen(Outline(QColor(130, 0, 0), 3.6));
    for (const QLineF& s : strokes) p.drawLine(s);
    p.setPen(Outline(QColor(230, 30, 30), 2.0));
    for (const QLineF& s : strokes) p.drawLine(s);
}

}  // namespace

QPixmap BoardPicture(Picture picture, qreal devicePixelRatio) {
    // Each board picture is clipped to the box its visible pixels may use,
    // so no antialiased edge can spill over the square it is drawn onto.
    switch (picture) {
    case Picture::Flag:
        return Cached(Id::Flag, devicePixelRatio, 32, 32, [](QPainter& p) {
            p.setClipRect(QRectF(9, 7, 18, 18));
            DrawFlag(p, QRectF(9, 7, 18, 18));
        });
    case Picture::ContrastFlag:
        return Cached(Id::ContrastFlag, devicePixelRatio, 32, 32, [](QPainter& p) {
            p.setClipRect(QRectF(9, 7, 18, 18));
            DrawContrastFlag(p, QRectF(9, 7, 18, 18));
        });
    case Picture::Mine:
        return Cached(Id::Mine, devicePixelRatio, 32, 32, [](QPainter& p) {
            p.setClipRect(QRectF(4, 4, 24, 24));
            DrawMine(p, QPointF(16, 16), 12);
        });
    case Picture::Spade:
        return Cached(Id::Spade, devicePixelRatio, 32, 32, [](QPainter& p) {
            p.setClipRect(QRectF(9, 4, 13, 24));
            DrawSpade(p);
        });
    }
    return {};
}

QPixmap BonusIcon(qreal dpr) { return Cached(Id::Bonus, dpr, 32, 32, DrawBonus); }

QPixmap BellIcon(qreal dpr) { return Cached(Id::Bell, dpr, 32, 32, DrawBell); }

QPixmap InfoMineIcon(qreal dpr) {
    return Cached(Id::InfoMine, dpr, 32, 32,
                  [](QPainter& p) { DrawMine(p, QPointF(16, 16), 14.5); });
}

QPixmap InfoFlagIcon(qreal dpr) {
    return Cached(Id::InfoFlag, dpr, 32, 32,
                  [](QPainter& p) { DrawFlag(p, QRectF(2, 2, 28, 28)); });
}

QPixmap BookIcon(qreal dpr) { return Cached(Id::Book, dpr, 32, 32, DrawBook); }

QPixmap SmallMineIcon(qreal dpr) {
    return Cached(Id::SmallMine, dpr, 24, 24,
                  [](QPainter& p) { DrawMine(p, QPointF(12, 12), 11); });
}

QPixmap CheckIcon(qreal dpr) { return Cached(Id::Check, dpr, 16, 16, DrawCheck); }

QPixmap CrossIcon(qreal dpr) { return Cached(Id::Cross, dpr, 16, 16, DrawCross); }

namespace {

// The window icon at the sizes a desktop may want, each drawn only when it
// is asked for: most desktops ask for one or two.
class WindowIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) return {};
        auto& kept = side <= kKeptSide ? Drawn() : Large();
        auto found = kept.find(side);
        if (found == kept.end()) {
            ++drawings_;
            found = kept.emplace(side, Render(side, 32, 1.0, DrawWindowIcon)).first;
            // The large sizes are asked for seldom (on X11 by each new
            // window, which sends all sizes to the window manager): they
            // are kept only until the event loop runs again.
            if (&kept == &Large() && QCoreApplication::instance() != nullptr)
                QTimer::singleShot(0, QCoreApplication::instance(), [] { Large().clear(); });
        }
        const QPixmap result = found->second;
        if (QCoreApplication::instance() == nullptr) Large().clear();
        return result;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : {16, 32, 48, 64, 128, 256}) sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new WindowIconEngine(*this); }
    QString key() const override { return QStringLiteral("TrabolinWindowIcon"); }

    // How many times a size has been drawn; shared by every copy of the icon.
    static inline int drawings_ = 0;

private:
    static constexpr int kKeptSide = 64;
    // The sizes up to kKeptSide drawn so far, and the larger ones drawn
    // since the event loop last ran.
    static std::map<int, QPixmap>& Drawn() {
        static std::map<int, QPixmap> drawn;
        return drawn;
    }
    static std::map<int, QPixmap>& Large() {
        static std::map<int, QPixmap> large;
        return large;
    }
    static void DrawWindowIcon(QPainter& p) { DrawFlag(p, QRectF(1, 1, 30, 30)); }
};

}  // namespace

int WindowIconDrawings() { return WindowIconEngine::drawings_; }

QIcon WindowIcon() {
    static const QIcon icon(new WindowIconEngine);
    return icon;
}

}  // namespace Artwork
