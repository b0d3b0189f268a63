// A game won and a game lost, played as the player plays them: mouse clicks
// on the board at the squares' pixels. The test states what the player then
// sees (the squares on screen, the counters, the messages, the bonus icon)
// and hears (the cues).
#include <QLabel>
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

#include "Artwork/Artwork.h"
#include "Code/Board/BoardTables.h"
#include "Code/Board/SquarePainter.h"
#include "Code/Rules/StartField.h"
#include "MainFrm/TMainF.h"
#include "Platform/Qt/QtCanvas.h"
#include "tests/ui/support/BoardDriver.h"
#include "tests/ui/support/ScreenPixels.h"
#include "tests/ui/support/UiHarness.h"

namespace {

// The main window after start-up with a field drawn from a picture, one
// string a row: '.' a safe square, '*' a mine; every square covered.
struct Playing : GameWindows {
    explicit Playing(const std::vector<std::string>& rows) {
        StartUp();
        FieldFromPicture(*mainF, rows);
        platform.sounds.clear();
        platform.messages.clear();
    }

    QWidget* Board() const { return Find<QWidget>(mainF.get(), "Image1"); }
    QString Text(const char* name) const { return Find<QLabel>(mainF.get(), name)->text(); }

    // Clicks the middle of a square, as the player does.
    void Click(Qt::MouseButton button, int column, int row) {
        ClickSquare(Board(), button, {column, row}, 24);
    }

    std::vector<std::string> Cues() const { return CueNames(platform, funky); }

    // No cue of a move holds the game up.
    bool NoCueWaited() const {
        for (const auto& sound : platform.sounds)
            if (sound.wait) return false;
        return true;
    }
};

// How a square looks on screen.
enum class Look { Covered, Flag, Mine, Empty, Count };

QRect SquareRect(int column, int row) { return QRect((column - 1) * 24, (row - 1) * 24, 24, 24); }

int Pixels(const QImage& image, QRect area, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += test(image.pixelColor(x, y));
    return n;
}

// Whether the square at column, row of the screen image looks as said; for
// Look::Count, with the count's own colour.
bool Shows(const QImage& screen, int column, int row, Look look, int count = 0) {
    const QRect square = SquareRect(column, row);
    const QRect inside = square.adjusted(2, 2, -2, -2);
    const QColor face = QtCanvas::ToQt(kButtonFace);
    const bool raised = screen.pixelColor(square.topLeft()) == QtCanvas::ToQt(kButtonHighlight) &&
                        screen.pixelColor(square.bottomRight()) == QtCanvas::ToQt(kButtonShadow);
    const bool sunken = screen.pixelColor(square.topLeft()) == QtCanvas::ToQt(kButtonShadow) &&
                        screen.pixelColor(square.bottomRight()) == QtCanvas::ToQt(kButtonHighlight);
    const int plain = Pixels(screen, inside, [&](QColor c) { return c == face; });
    const int blue = Pixels(screen, inside, [](QColor c) {
        return c.blue() > 150 && c.red() < 100 && c.green() < 150;
    });
    const int dark = Pixels(screen, inside, [](QColor c) { return c.lightness() < 100; });
    switch (look) {
    case Look::Covered:
        return raised && plain == inside.width() * inside.height();
    case Look::Flag:
        return raised && blue > 20;
    case Look::Mine:
        return sunken && dark > 20 && blue == 0;
    case Look::Empty:
        return sunken && plain == inside.width() * inside.height();
    case Look::Count: {
        const QColor colour = QtCanvas::ToQt(NumberColors[static_cast<std::size_t>(count)]);
        return sunken && Pixels(screen, inside, [&](QColor c) { return c == colour; }) > 3;
    }
    }
    return false;
}

// Whether the board on screen shows the picture, one string a row: 'C'
// covered, 'F' a flag, 'M' a mine, '0' empty, '1' to '8' a count. Names the
// first square that differs.
bool ShowsPicture(const QImage& screen, const std::vector<std::string>& rows) {
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r)
        for (int c = 1; c <= static_cast<int>(rows[0].size()); ++c) {
            const char want =
                rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
            const bool ok = want == 'C'   ? Shows(screen, c, r, Look::Covered)
                            : want == 'F' ? Shows(screen, c, r, Look::Flag)
                            : want == 'M' ? Shows(screen, c, r, Look::Mine)
                            : want == '0' ? Shows(screen, c, r, Look::Empty)
                                          : Shows(screen, c, r, Look::Count, want - '0');
            if (!ok) {
                qWarning("square %d, %d does not show '%c'", c, r, want);
                return false;
            }
        }
    return true;
}

}  // namespace

class PlayTest : public QObject {
    Q_OBJECT
private slots:
    void aWonGame();
    void aLostGame();
    void anAnimatedFloodShowsEachSpadeThenItsFace();
};

// Counts of this field, row by row:   1 1 1 0 0
//                                      1 * 2 1 1
//                                      1 1 2 * 1
//                                      0 0 1 1 1
void PlayTest::aWonGame() {
    Playing w({".....", ".*...", "...*.", "....."});
    QTRY_COMPARE_WITH_TIMEOUT(w.Text("Panel3"), QStringLiteral("2"), 10000);
    QCOMPARE(w.Text("Panel4"), QStringLiteral("2"));

    // The top right corner opens the empty squares there and their rim.
    w.Click(Qt::LeftButton, 5, 1);
    // A mine never shows through its cover.
    QVERIFY(ShowsPicture(OnScreen(w.Board()), {"CC100", "CC211", "CCCCC", "CCCCC"}));
    QVERIFY(w.platform.messages.empty());

    // Both mines flagged: solved.
    w.Click(Qt::RightButton, 2, 2);
    QVERIFY(w.platform.messages.empty());
    w.Click(Qt::RightButton, 4, 3);
    QVERIFY(ShowsPicture(OnScreen(w.Board()), {"CC100", "CF211", "CCCFC", "CCCCC"}));
    QCOMPARE(w.platform.messages, std::vector<std::string>{" * * *  Gelöst !  * * *"});
    QCOMPARE(w.Cues(), (std::vector<std::string>{"highlite.wav", "highlite.wav", "highlite.wav",
                                                 "Hinweis.wav"}));
    QVERIFY(w.NoCueWaited());
    QVERIFY(w.platform.errors.empty());
    QCOMPARE(w.platform.beeps, 0);
    QTRY_COMPARE_WITH_TIMEOUT(w.Text("Panel3"), QStringLiteral("0"), 10000);
    QCOMPARE(w.Text("Panel4"), QStringLiteral("2"));
    QVERIFY(Find<QWidget>(w.mainF.get(), "Image2")->isVisible());  // the bonus was never needed
    QCOMPARE(w.state.Solved, std::uint8_t(1));
}

// A wrong flag, a mine hit that uses the bonus, and a second hit that loses.
void PlayTest::aLostGame() {
    Playing w({"....*", ".*...", "...*.", "....."});
    QWidget* bonus = Find<QWidget>(w.mainF.get(), "Image2");
    QVERIFY(bonus->isVisible());

    w.Click(Qt::RightButton, 1, 4);  // a flag on a safe square
    QVERIFY(ShowsPicture(OnScreen(w.Board()), {"CCCCC", "CCCCC", "CCCCC", "FCCCC"}));

    // The first mine costs the bonus: it is flagged instead. A mine without
    // mined neighbours opens them, as an empty square would.
    w.Click(Qt::LeftButton, 2, 2);
    QCOMPARE(w.platform.messages, std::vector<std::string>{"Der Minenbonus ist verbraucht !"});
    QVERIFY(!bonus->isVisible());
    QVERIFY(ShowsPicture(OnScreen(w.Board()), {"111CC", "1F2CC", "112CC", "FCCCC"}));
    QTRY_COMPARE_WITH_TIMEOUT(w.Text("Panel3"), QStringLiteral("1"), 10000);  // 3 mines, 2 flags

    // The second mine loses the game: every mine not flagged shows, the
    // wrong flag is taken back, the right one stays. No message.
    w.Click(Qt::LeftButton, 4, 3);
    QVERIFY(ShowsPicture(OnScreen(w.Board()), {"111CM", "1F222", "112M1", "CC111"}));
    QCOMPARE(w.platform.messages, std::vector<std::string>{"Der Minenbonus ist verbraucht !"});
    QCOMPARE(w.Cues(), (std::vector<std::string>{"highlite.wav", "highlite.wav", "Einschlag.wav",
                                                 "highlite.wav", "highlite.wav", "Einschlag.wav"}));
    QVERIFY(w.NoCueWaited());
    QVERIFY(w.platform.errors.empty());
    // The counters stay where the flags left them.
    w.mainF->Timer1Timer();
    QCOMPARE(w.Text("Panel3"), QStringLiteral("1"));
    QCOMPARE(w.Text("Panel4"), QStringLiteral("3"));
    QVERIFY(!bonus->isVisible());
    QCOMPARE(w.state.Solved, std::uint8_t(0));

    // The lost board still takes clicks, but can no longer be solved.
    w.Click(Qt::RightButton, 5, 1);
    QVERIFY(Shows(OnScreen(w.Board()), 5, 1, Look::Mine));
    QCOMPARE(w.platform.messages.size(), size_t(1));
    QCOMPARE(w.Cues().back(), std::string("highlite.wav"));
}

// The board as the game would paint it now with the spade on the square
// (dug into a covered face), at the board's size and in its font.
QImage WithSpade(const QWidget* board, const GameState& state, int column, int row) {
    QImage image(board->size(), QImage::Format_RGB32);
    image.fill(QtCanvas::ToQt(kButtonFace));
    QPainter painter(&image);
    painter.setFont(board->font());
    QtCanvas canvas(painter, &Artwork::BoardPicture);
    PaintView(state, canvas, 0, 0, 0, 0, image.width(), image.height(),
              SpadeOverlay{column, row, Cell{CellCovered, 0, 0}});
    return image;
}

// A left click that floods: during each pause of the reveal the screen
// shows the square being opened with the spade on it, the squares opened
// before it with their faces and the others still covered; the squares go
// in the reveal's order, one pause each. Counts of the field:  0 0 1 .
//                                                               0 0 1 *
void PlayTest::anAnimatedFloodShowsEachSpadeThenItsFace() {
    Playing w({"....", "...*"});
    QVERIFY(w.state.RevealPause > 0);
    const std::vector<std::pair<int, int>> order = {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}};
    const std::vector<Look> faces = {Look::Empty, Look::Empty, Look::Count,
                                     Look::Empty, Look::Empty, Look::Count};
    std::vector<QString> faults;
    std::size_t paused = 0;
    for (std::size_t k = 0; k < order.size(); ++k)
        w.events.duringWaits.push_back([&, k] {
            ++paused;
            const QImage screen = OnScreen(w.Board());
            const auto [column, row] = order[k];
            const QRect square = SquareRect(column, row);
            if (screen.copy(square) != WithSpade(w.Board(), w.state, column, row).copy(square))
                faults.push_back(
                    QStringLiteral("pause %1: no spade on %2, %3").arg(k + 1).arg(column).arg(row));
            for (std::size_t j = 0; j < order.size(); ++j) {
                if (j == k) continue;
                const auto [c, r] = order[j];
                const bool shown =
                    j < k ? Shows(screen, c, r, faces[j], 1) : Shows(screen, c, r, Look::Covered);
                if (!shown)
                    faults.push_back(QStringLiteral("pause %1: square %2, %3 shows %4")
                                         .arg(k + 1)
                                         .arg(c)
                                         .arg(r)
                                         .arg(j < k ? "not its face" : "not covered"));
            }
            if (!Shows(screen, 4, 1, Look::Covered))
                faults.push_back(QStringLiteral("pause %1: square 4, 1 not covered").arg(k + 1));
        });
    w.Click(Qt::LeftButton, 1, 1);
    QCOMPARE(paused, order.size());
    QVERIFY2(faults.empty(), qPrintable(faults.empty() ? QString() : faults.front()));
    QVERIFY(w.events.duringWaits.empty());
    QVERIFY(ShowsPicture(OnScreen(w.Board()), {"001C", "001C"}));
}

QTEST_MAIN(PlayTest)
#include "PlayTest.moc"
