// The windows' texts grow with the desktop's font: with the usual font and
// with one twice as large, every text in the main window, the information
// dialog and the editor has the room its text asks for, inside its parent,
// and with the large font every text is larger.
#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>

#include "BenutzerFrm/TBenutzerF.h"
#include "Code/Rules/StartField.h"
#include "InfoFrm/TInfoF.h"
#include "MainFrm/TMainF.h"
#include "tests/ui/support/UiHarness.h"

namespace {

// What a text widget shows, or nothing for one without text (a picture).
QString Shows(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->pixmap().isNull() ? label->text() : QString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    return {};
}

// The room a text widget leaves its text, and the room the text takes: a
// label's text as wide as the label asks for and as high as its letters'
// ink; a button's caption (with its picture) as wide as it is and as high
// as the font's line.
struct Room {
    QSize has, wants;
};

Room RoomFor(QWidget* widget) {
    const QFontMetrics metrics(widget->font());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QString shown = button->text();
        shown.remove(QLatin1Char('&'));
        int width = metrics.horizontalAdvance(shown);
        if (!button->icon().isNull()) width += button->iconSize().width() + 4;
        return {widget->contentsRect().size(), QSize(width, metrics.height())};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return {edit->size(), QSize(metrics.horizontalAdvance(edit->text()), metrics.height())};
    auto* label = qobject_cast<QLabel*>(widget);
    return {label->contentsRect().size(), QSize(label->sizeHint().width() - 2 * label->frameWidth(),
                                                metrics.tightBoundingRect(label->text()).height())};
}

// Every visible text widget of the window that lacks room for its text,
// lies partly outside its parent, or (with `leastPixels`) has a smaller
// font; and how many it looked at.
QStringList Cramped(QWidget* window, int leastPixels, int& looked) {
    QStringList faults;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || Shows(widget).isEmpty()) continue;
        ++looked;
        const QString name = window->objectName() + QLatin1Char('/') + widget->objectName() +
                             QStringLiteral(" \"") + Shows(widget) + QLatin1Char('"');
        const Room room = RoomFor(widget);
        if (room.wants.width() > room.has.width() || room.wants.height() > room.has.height())
            faults << QStringLiteral("%1 wants %2 x %3, has %4 x %5")
                          .arg(name)
                          .arg(room.wants.width())
                          .arg(room.wants.height())
                          .arg(room.has.width())
                          .arg(room.has.height());
        const QWidget* parent = widget->parentWidget();
        if (parent != nullptr && !parent->rect().contains(widget->geometry()))
            faults << QStringLiteral("%1 at (%2,%3) %4 x %5 leaves its parent's %6 x %7")
                          .arg(name)
                          .arg(widget->x())
                          .arg(widget->y())
                          .arg(widget->width())
                          .arg(widget->height())
                          .arg(parent->width())
                          .arg(parent->height());
        if (leastPixels > 0 && QFontInfo(widget->font()).pixelSize() < leastPixels)
            faults << QStringLiteral("%1 in %2 px")
                          .arg(name)
                          .arg(QFontInfo(widget->font()).pixelSize());
    }
    return faults;
}

}  // namespace

class FontTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextHasItsRoom_data();
    void everyTextHasItsRoom();
    void menuTitlesFollowTheDesktopFont();
};

void FontTest::everyTextHasItsRoom_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("leastPixels");
    // The usual desktop font changes nothing; half as large again, it
    // makes the smallest text of the layout, 11 pixels, 16 or more.
    QTest::newRow("usual") << 11.0 << 0;
    QTest::newRow("half as large again") << 16.5 << 16;
}

void FontTest::everyTextHasItsRoom() {
    QFETCH(double, points);
    QFETCH(int, leastPixels);
    const QFont before = QApplication::font();
    QFont desktop = before;
    desktop.setPointSizeF(points);
    QApplication::setFont(desktop);
    QStringList faults;
    int looked = 0;
    {
        GameWindows w;
        AnswerNextModal([&](QWidget* modal) {
            faults += Cramped(modal, leastPixels, looked);
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->accept();
        });
        w.mainF->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.mainF.get()));
        // The counters and the field's size as the game shows them.
        auto* status = Find<QLabel>(w.mainF.get(), "StatusPanel0");
        QTRY_VERIFY_WITH_TIMEOUT(status->text() == QStringLiteral("15 x 10 = 150"), 10000);
        faults += Cramped(w.mainF.get(), leastPixels, looked);
        // A field one square wide: the window as narrow as it gets.
        w.state.Columns = 1;
        w.state.Rows = 1;
        w.state.MineCount = 0;
        StartField(w.mainF->Game(), FieldSquares::Generate);
        QVERIFY(RunPendingEvents());
        faults += Cramped(w.mainF.get(), leastPixels, looked);
        w.state.Columns = 15;
        w.state.Rows = 10;
        StartField(w.mainF->Game(), FieldSquares::Generate);
        w.mainF->Window().SetSize(15 * 24 + 28, 10 * 24 + 178);
        QVERIFY(RunPendingEvents());
        // The board keeps the room of the start-up window, 418 pixels high:
        // without the caption and frame (31), the menu line (19), the bars
        // (43, 45, 20) and the scroll bar (18), whatever they have grown to.
        QCOMPARE(w.mainF->BoardHeight(), 418 - 31 - 19 - 43 - 45 - 20 - 18);

        w.benutzerF->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.benutzerF.get()));
        faults += Cramped(w.benutzerF.get(), leastPixels, looked);
    }
    QApplication::setFont(before);
    qInfo("%d texts looked at", looked);
    QVERIFY(looked >= 20);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void FontTest::menuTitlesFollowTheDesktopFont() {
    const QFont before = QApplication::font();
    QFont desktop = before;
    desktop.setPointSizeF(16.5);
    QApplication::setFont(desktop);
    {
        GameWindows w;
        QMenuBar* bar = w.mainF->menuBar();
        QVERIFY(QFontInfo(bar->font()).pointSizeF() >= 16);
        for (QAction* action : bar->actions()) {
            const QRect place = bar->actionGeometry(action);
            QVERIFY2(place.height() >= QFontMetrics(bar->font()).height(),
                     qPrintable(action->text()));
        }
    }
    QApplication::setFont(before);
}

QTEST_MAIN(FontTest)
#include "FontTest.moc"
