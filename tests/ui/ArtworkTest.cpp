// The pictures drawn in code: the board pictures must keep to the boxes that
// fit them onto a 24 x 24 square, at every pixel ratio, every picture must
// show what it is meant to show, and the flags must stand out from the
// covered squares they are drawn on.
#include <QtTest>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cmath>
#include <functional>

#include "Artwork/Artwork.h"
#include "Code/Board/BoardTables.h"
#include "Platform/Qt/QtCanvas.h"
#include "tests/ui/support/BoardDriver.h"

namespace {

// Inclusive box in logical pixels of the 32 x 32 picture.
struct Box {
    int left, right, top, bottom;
};

Box BoxOf(Picture picture) {
    switch (picture) {
    case Picture::Flag:
    case Picture::ContrastFlag:
        return {9, 26, 7, 24};
    case Picture::Mine:
        return {4, 27, 4, 27};
    case Picture::Spade:
        return {9, 21, 4, 27};
    }
    return {};
}

using ColourTest = std::function<bool(QColor)>;

bool Blue(QColor c) { return c.blue() > c.red() + 60 && c.blue() > c.green() + 40; }
bool Red(QColor c) { return c.red() > c.green() + 80 && c.red() > c.blue() + 80; }
bool Green(QColor c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 60; }
bool Yellow(QColor c) { return c.red() > 180 && c.green() > 130 && c.blue() < c.green() - 60; }
bool White(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }
bool Grey(QColor c) {
    const int high = qMax(c.red(), qMax(c.green(), c.blue()));
    const int low = qMin(c.red(), qMin(c.green(), c.blue()));
    return high - low <= 24;
}

QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Share of the clearly visible pixels (alpha >= 128) in the device-pixel
// rows from `top` to `bottom` (inclusive) that pass the colour test.
double ShareOf(const QImage& image, const ColourTest& test, int top = 0, int bottom = -1) {
    if (bottom < 0) bottom = image.height() - 1;
    int visible = 0, passing = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128) continue;
            ++visible;
            if (test(c)) ++passing;
        }
    return visible == 0 ? 0.0 : double(passing) / visible;
}

// How far apart two pictures of one size look: the mean difference over all
// pixels of each channel (alpha included, colours weighed by coverage), 0
// to 255.
double Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 255.0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += std::abs(p.alpha() - q.alpha());
            sum += std::abs(p.red() * p.alpha() - q.red() * q.alpha()) / 255.0;
            sum += std::abs(p.green() * p.alpha() - q.green() * q.alpha()) / 255.0;
            sum += std::abs(p.blue() * p.alpha() - q.blue() * q.alpha()) / 255.0;
        }
    return sum / (4.0 * a.width() * a.height());
}

}  // namespace

using IconDrawing = std::function<QPixmap(qreal)>;

Q_DECLARE_METATYPE(Picture)
Q_DECLARE_METATYPE(ColourTest)
Q_DECLARE_METATYPE(IconDrawing)

class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void boardPictures_data() {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<int>("dpr");
        for (int dpr : {1, 2}) {
            const QByteArray suffix = " at dpr " + QByteArray::number(dpr);
            QTest::newRow("flag" + suffix) << Picture::Flag << dpr;
            QTest::newRow("mine" + suffix) << Picture::Mine << dpr;
            QTest::newRow("spade" + suffix) << Picture::Spade << dpr;
            QTest::newRow("contrast flag" + suffix) << Picture::ContrastFlag << dpr;
        }
    }

    // A pixel outside its box would be painted over the neighbouring square.
    void boardPictures() {
        QFETCH(Picture, picture);
        QFETCH(int, dpr);
        const QPixmap pixmap = Artwork::BoardPicture(picture, dpr);
        QCOMPARE(pixmap.devicePixelRatio(), qreal(dpr));
        QCOMPARE(pixmap.size(), QSize(32 * dpr, 32 * dpr));

        const QImage image = Pixels(pixmap);
        const Box box = BoxOf(picture);
        const int left = box.left * dpr, right = (box.right + 1) * dpr - 1;
        const int top = box.top * dpr, bottom = (box.bottom + 1) * dpr - 1;
        int minX = image.width(), maxX = -1, minY = image.height(), maxY = -1;
        int solid = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = image.pixelColor(x, y).alpha();
                if (alpha == 0) continue;
                if (x < left || x > right || y < top || y > bottom)
                    QFAIL(qPrintable(
                        QString("visible pixel at (%1, %2) outside the box %3..%4 x %5..%6")
                            .arg(x)
                            .arg(y)
                            .arg(left)
                            .arg(right)
                            .arg(top)
                            .arg(bottom)));
                minX = qMin(minX, x), maxX = qMax(maxX, x);
                minY = qMin(minY, y), maxY = qMax(maxY, y);
                if (alpha >= 128) ++solid;
            }

        // The picture fills its box: a good share of solid pixels, spread
        // over most of the box's width and height.
        const int boxWidth = right - left + 1, boxHeight = bottom - top + 1;
        QVERIFY2(solid >= boxWidth * boxHeight / 5,
                 qPrintable(QString("only %1 solid pixels").arg(solid)));
        QVERIFY(maxX - minX + 1 >= boxWidth * 8 / 10);
        QVERIFY(maxY - minY + 1 >= boxHeight * 8 / 10);

        // The colours that make each picture recognisable.
        switch (picture) {
        case Picture::Flag:
            QVERIFY(ShareOf(image, Blue) >= 0.3);  // the pennant
            QVERIFY(ShareOf(image, Red) >= 0.05);  // the pole
            QVERIFY(ShareOf(image, [](QColor c) { return c.lightness() < 50; }) >=
                    0.05);  // the foot
            break;
        case Picture::ContrastFlag:
            // The same flag in dark colours: a navy pennant, a pole of a
            // very dark red, a black foot, and nothing light in it.
            QVERIFY(ShareOf(image, Blue) >= 0.3);
            QVERIFY(ShareOf(image, [](QColor c) {
                        return c.red() > c.green() + 40 && c.red() > c.blue() + 40;
                    }) >= 0.05);
            QVERIFY(ShareOf(image, [](QColor c) { return c.lightness() < 20; }) >= 0.05);
            QCOMPARE(ShareOf(image, [](QColor c) { return c.lightness() > 70; }), 0.0);
            break;
        case Picture::Mine:
            QVERIFY(ShareOf(image, Grey) >= 0.8);
            break;
        case Picture::Spade:
            // The grip at the top is red, the blade at the bottom grey.
            QVERIFY(ShareOf(image, Red, top, top + 3 * dpr) >= 0.7);
            QVERIFY(ShareOf(image, Grey, 20 * dpr, bottom) >= 0.7);
            break;
        }
    }

    void icons_data() {
        QTest::addColumn<IconDrawing>("draw");
        QTest::addColumn<int>("size");
        QTest::addColumn<ColourTest>("colour");
        QTest::addColumn<double>("share");
        QTest::newRow("bonus: white case")
            << IconDrawing(Artwork::BonusIcon) << 32 << ColourTest(White) << 0.4;
        QTest::newRow("bonus: red cross")
            << IconDrawing(Artwork::BonusIcon) << 32 << ColourTest(Red) << 0.15;
        QTest::newRow("bell: yellow")
            << IconDrawing(Artwork::BellIcon) << 32 << ColourTest(Yellow) << 0.5;
        QTest::newRow("info mine: grey")
            << IconDrawing(Artwork::InfoMineIcon) << 32 << ColourTest(Grey) << 0.8;
        QTest::newRow("info flag: blue")
            << IconDrawing(Artwork::InfoFlagIcon) << 32 << ColourTest(Blue) << 0.3;
        QTest::newRow("book: blue cover")
            << IconDrawing(Artwork::BookIcon) << 32 << ColourTest(Blue) << 0.4;
        QTest::newRow("book: yellow question mark")
            << IconDrawing(Artwork::BookIcon) << 32 << ColourTest(Yellow) << 0.05;
        QTest::newRow("small mine: grey")
            << IconDrawing(Artwork::SmallMineIcon) << 24 << ColourTest(Grey) << 0.8;
        QTest::newRow("check: green")
            << IconDrawing(Artwork::CheckIcon) << 16 << ColourTest(Green) << 0.4;
        QTest::newRow("cross: red")
            << IconDrawing(Artwork::CrossIcon) << 16 << ColourTest(Red) << 0.4;
    }

    // Each icon has its size at both ratios, a transparent background and
    // the colour it is known by.
    void icons() {
        QFETCH(IconDrawing, draw);
        QFETCH(int, size);
        QFETCH(ColourTest, colour);
        QFETCH(double, share);
        for (int dpr : {1, 2}) {
            const QPixmap pixmap = draw(dpr);
            QCOMPARE(pixmap.devicePixelRatio(), qreal(dpr));
            QCOMPARE(pixmap.size(), QSize(size * dpr, size * dpr));
            const QImage image = Pixels(pixmap);
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
            QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1).alpha(), 0);
            QVERIFY2(
                ShareOf(image, colour) >= share,
                qPrintable(QString("share %1 at dpr %2").arg(ShareOf(image, colour)).arg(dpr)));
        }
    }

    // The board shows one and the same picture wherever it is painted, at
    // any pixel ratio: a sharp screen gets the same drawing in finer
    // pixels, not a different one; and a mine never looks like a flag.
    void picturesLookTheSameAtEveryRatio() {
        const Picture pictures[] = {Picture::Flag, Picture::Mine, Picture::Spade,
                                    Picture::ContrastFlag};
        for (Picture picture : pictures) {
            const QImage once = Pixels(Artwork::BoardPicture(picture, 1));
            QCOMPARE(Pixels(Artwork::BoardPicture(picture, 1)), once);
            // The fine picture, averaged back to 32 x 32, covers the same
            // pixels in about the same colours.
            const QImage fine =
                Pixels(Artwork::BoardPicture(picture, 2))
                    .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QVERIFY2(Difference(fine, once) <= 6,
                     qPrintable(QString::number(Difference(fine, once))));
        }
        // Pictures of different things lie far further apart than that.
        const QImage mine = Pixels(Artwork::BoardPicture(Picture::Mine, 1));
        const QImage flag = Pixels(Artwork::BoardPicture(Picture::Flag, 1));
        const QImage spade = Pixels(Artwork::BoardPicture(Picture::Spade, 1));
        QVERIFY(Difference(mine, flag) > 15);
        QVERIFY(Difference(mine, spade) > 15);
        QVERIFY(Difference(flag, spade) > 15);
    }

    void flagsStandOutFromTheirSquares_data() {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<bool>("contrast");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("dpr");
        for (const int size : {32, 64}) {
            for (const int dpr : {1, 2}) {
                const QByteArray suffix =
                    " at " + QByteArray::number(size) + " dpr " + QByteArray::number(dpr);
                QTest::newRow("normal flag" + suffix) << Picture::Flag << false << size << dpr;
                QTest::newRow("contrast flag" + suffix)
                    << Picture::ContrastFlag << true << size << dpr;
            }
        }
    }

    // Each look's flag on its covered face, drawn as the board draws it at
    // the normal size and at 200 %, on a plain screen and a sharp one: most
    // of the pixels it changes stand out from the face by 3 : 1 or more.
    // The normal flag on the contrast option's grey would not: there its
    // blue and red are about as light as the grey.
    void flagsStandOutFromTheirSquares() {
        QFETCH(Picture, picture);
        QFETCH(bool, contrast);
        QFETCH(int, size);
        QFETCH(int, dpr);
        const auto onFace = [&](Picture drawn, Colour face) {
            QImage image(size * dpr, size * dpr, QImage::Format_RGB32);
            image.setDevicePixelRatio(dpr);
            image.fill(QtCanvas::ToQt(face));
            QPainter painter(&image);
            QtCanvas canvas(painter, &Artwork::BoardPicture);
            canvas.DrawPicture(drawn, 0, 0, size);
            painter.end();
            return StandOutFrom(image, {0, 0, size * dpr, size * dpr}, QtCanvas::ToQt(face));
        };
        const Colour face = SquareColoursFor(contrast).coveredFace;
        QVERIFY(SquareColoursFor(contrast).flag == picture);
        const StandOut flag = onFace(picture, face);
        qInfo("%d of %d pixels stand out by 3 : 1 (%.0f %%)", flag.clear, flag.changed,
              flag.changed == 0 ? 0.0 : 100.0 * flag.clear / flag.changed);
        // The flag's box is 18 of the picture's 32 pixels wide and high.
        const int box = (18 * size * dpr / 32) * (18 * size * dpr / 32);
        QVERIFY2(flag.changed >= box / 3, qPrintable(QString::number(flag.changed)));
        QVERIFY2(flag.clear >= 0.6 * flag.changed,
                 qPrintable(QString("%1 of %2").arg(flag.clear).arg(flag.changed)));
        if (contrast) {
            const StandOut normal = onFace(Picture::Flag, face);
            QVERIFY2(normal.clear < 0.4 * normal.changed,
                     qPrintable(QString("%1 of %2").arg(normal.clear).arg(normal.changed)));
        }
    }

    void windowIconComesInEverySize() {
        const QIcon icon = Artwork::WindowIcon();
        const QList<QSize> sizes = icon.availableSizes();
        for (int size : {16, 32, 48, 64, 128, 256}) {
            QVERIFY2(sizes.contains(QSize(size, size)),
                     qPrintable(QString("no %1 x %1").arg(size)));
            const QImage image = Pixels(icon.pixmap(QSize(size, size), 1.0));
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY(ShareOf(image, Blue) >= 0.25);
            QVERIFY(ShareOf(image, Red) >= 0.05);
        }
    }

    void windowIconDrawsASizeWhenAsked() {
        const QIcon icon = Artwork::WindowIcon();
        const int before = Artwork::WindowIconDrawings();
        // Listing the sizes draws none of them.
        QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
        QCOMPARE(Artwork::WindowIconDrawings(), before);
        // A small size asked for is drawn then, once, and is the flag.
        const QPixmap small = icon.pixmap(QSize(40, 40), 1.0);
        QCOMPARE(Artwork::WindowIconDrawings(), before + 1);
        QCOMPARE(small.size(), QSize(40, 40));
        QVERIFY(ShareOf(Pixels(small), Blue) >= 0.25);
        QCOMPARE(icon.pixmap(QSize(40, 40), 1.0).cacheKey(), small.cacheKey());
        QCOMPARE(Artwork::WindowIcon().pixmap(QSize(40, 40), 1.0).cacheKey(), small.cacheKey());
        QCOMPARE(Artwork::WindowIconDrawings(), before + 1);
        // A large one is shared by the windows created together (until the
        // event loop runs), and drawn afresh when asked for later.
        const QPixmap large = icon.pixmap(QSize(200, 200), 1.0);
        QCOMPARE(large.size(), QSize(200, 200));
        QVERIFY(ShareOf(Pixels(large), Blue) >= 0.25);
        QCOMPARE(icon.pixmap(QSize(200, 200), 1.0).cacheKey(), large.cacheKey());
        QCOMPARE(Artwork::WindowIconDrawings(), before + 2);
        QCoreApplication::processEvents();
        const QPixmap later = icon.pixmap(QSize(200, 200), 1.0);
        QCOMPARE(Artwork::WindowIconDrawings(), before + 3);
        QCOMPARE(Pixels(later), Pixels(large));
    }
};

QTEST_MAIN(ArtworkTest)
#include "ArtworkTest.moc"
