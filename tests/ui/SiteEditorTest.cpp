#include "ui/support/SiteEditor.h"

#include "platform/BrowserView.h"
#include "platform/Strings.h"
#include "ui/controls/LoadingIndicator.h"
#include "ui/site/frmWarnURL.h"
#include "ui/support/Patience.h"
#include "ui/support/Work.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <csignal>
#include <sys/types.h>

namespace wendmark {

using test::hasKeys;
using test::onNextDialog;
using test::patience;
using test::press;
using test::SiteEditor;
using test::waitUntil;

namespace {

const QString caption = QStringLiteral("Wendmark - URL Editor - ");

/// For a server that nobody has a reason to trust. Made for this test and used nowhere else.
constexpr const char* untrustedKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgkrBOezaGuJQApmGl
Chyg1lNiGGFeCm6Im94/f33+UWqhRANCAARDQubrAmUxp9Q6V1x66LevM+j4QpUC
qezXJ8CBN8K1thF+6ZzgACL4c8Mw3J1FimBEY+G2iwfKC4HK7/n6sxG0
-----END PRIVATE KEY-----
)";
constexpr const char* untrustedCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBhTCCASugAwIBAgIUa2TyprRxuyzC9YpfuC3r3a+/BokwCgYIKoZIzj0EAwIw
FzEVMBMGA1UEAwwMdGVzdC5leGFtcGxlMCAXDTI2MTEyMTA0NDIyMFoYDzIxMjYx
MDI4MDQ0MjIwWjAXMRUwEwYDVQQDDAx0ZXN0LmV4YW1wbGUwWTATBgcqhkjOPQIB
BggqhkjOPQMBBwNCAARDQubrAmUxp9Q6V1x66LevM+j4QpUCqezXJ8CBN8K1thF+
6ZzgACL4c8Mw3J1FimBEY+G2iwfKC4HK7/n6sxG0o1MwUTAdBgNVHQ4EFgQU5wkr
oaffiDy3cOJaQyHXtmXXmHcwHwYDVR0jBBgwFoAU5wkroaffiDy3cOJaQyHXtmXX
mHcwDwYDVR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNIADBFAiBgJoE2zAA8I+CA
bRQH/0Z6WvZqDxMhGdjFInB//4avyQIhANeuq4MR/rMPxPa7QW+r23HPIlIw4yUx
KbRkh8z9AwBj
-----END CERTIFICATE-----
)";

struct HistoryWork {
    test::Work opening;
    test::Work unfolding;
    test::Work closing;
};

/// Opens and closes the editor with a history of so many lines.
HistoryWork workOnHistory(int lines) {
    SiteEditor open;
    open.editor().close();
    QByteArray history;
    for (int n = 1; n <= lines; ++n)
        history += "http://127.0.0.1:1/" + QByteArray::number(n) + "\r\n";
    open.write("brhist.txt", history);
    HistoryWork work;
    work.opening = test::workOf([&] { open.window.runToolBarCommand("EdBro"); });
    [&] { QVERIFY(open.address().count() >= lines); }();
    work.unfolding = test::workOf([&] {
        open.address().showPopup();
        open.address().hidePopup();
    });
    work.closing = test::workOf([&] { open.editor().close(); });
    [&] { QCOMPARE(open.linesOf("brhist.txt").size(), lines); }();
    return work;
}

} // namespace

class SiteEditorTest final : public QObject {
    Q_OBJECT

private slots:
    void keyClosesTheEditor() {
        SiteEditor open;
        QTRY_VERIFY_WITH_TIMEOUT(test::hasKeys(open.editor()), test::patience);
        QTest::keyClick(&open.editor(), Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!open.isOpen(), test::patience);
    }

    void opensOverTheMainWindowWithTheStopsPage() {
        const SiteEditor open;
        QVERIFY(open.editor().isVisible());
        QCOMPARE(open.editor().pos(), open.window.pos() + QPoint(27, 27)); // 400 twips.
        QCOMPARE(open.editor().size(), open.window.size());
        QVERIFY(open.shows("NewTour/newpage.htm"));
        QVERIFY(open.editor().windowTitle().startsWith(caption));
        QCOMPARE(open.editor().siteEditURL(), toUtf8(open.program.working("newpage.htm")));
        QCOMPARE(open.editor().siteEditResult(), std::string());
    }

    void opensWithARemotePage() {
        SiteEditor open;
        open.editor().close();
        QVERIFY(waitUntil([&] { return !open.isOpen(); }));
        open.program.model.stops.at(2).stopURL = toUtf8(open.served("/plain.htm"));
        open.edit();
        QVERIFY(open.shows("/plain.htm"));
        QCOMPARE(open.address().currentText(), open.served("/plain.htm"));
    }

    void opensLocalPagesByTheNameThatLinksHave() {
        SiteEditor open;
        open.write(QString::fromUtf8("my pägé.htm"), "<title>Mine</title>mine");
        open.program.model.stops.at(2).stopURL = "my%20p%c3%a4g%c3%a9.htm";
        open.edit();
        QVERIFY(waitUntil([&] { return open.browser().locationName() == "Mine"; }));
    }

    void comesToTheFrontAndGoesToTheStopWhenItIsOpenAlready() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        const frmBrowser* const editor = &open.editor();
        open.editor().setWindowState(Qt::WindowMinimized);
        open.program.model.stops.at(2).stopURL = toUtf8(open.served("/moving.htm"));
        open.edit();
        QCOMPARE(&open.editor(), editor);
        QVERIFY(!open.editor().isMinimized());
        QVERIFY(waitUntil([&] { return open.server.requestsFor("/moving.htm") > 0; }));
    }

    void isRefusedOnTheOpeningPage() {
        SiteEditor open;
        open.editor().close();
        open.program.model.currentStop = 0;
        onNextDialog([](QDialog& message) {
            QCOMPARE(test::textOf(message), QString("Wendmark|The opening page of the tour is not editable"));
            press(message, "OK");
        });
        open.window.runToolBarCommand("EdBro");
        QCOMPARE(test::dialogsExpected(), 0);
    }

    void captionTellsTitleAndWork() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        QTRY_COMPARE_WITH_TIMEOUT(open.editor().windowTitle(), caption + "Plain", patience);
        open.address().lineEdit()->setText(open.served("/silent.htm"));
        QTest::keyClick(open.address().lineEdit(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(open.editor().windowTitle(), caption + "Working...", patience);
        open.click("Stop");
        QVERIFY(!open.control<QTimer>("timTimer").isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!open.browser().isBusy(), patience);
        QVERIFY(!open.editor().windowTitle().endsWith("Working..."));
    }

    void loadingIndicatorRunsWhileThePageIsBusyAndRestsAfterwards() {
        SiteEditor open;
        auto& indicator = open.control<LoadingIndicator>("picBusy");
        const auto& timer = open.control<QTimer>("timTimer");
        QTRY_VERIFY_WITH_TIMEOUT(!timer.isActive(), patience);
        QCOMPARE(timer.interval(), 20);
        QSet<int> frames;
        open.address().lineEdit()->setText(open.served("/never.htm"));
        QTest::keyClick(open.address().lineEdit(), Qt::Key_Return);
        QVERIFY(timer.isActive());
        QVERIFY(waitUntil([&] {
            frames.insert(indicator.shownFrame());
            return frames.size() == LoadingIndicator::frameCount;
        }));
        open.click("Stop");
        open.visit(open.served("/plain.htm"));
        QTRY_VERIFY_WITH_TIMEOUT(!timer.isActive(), patience);
        QCOMPARE(indicator.shownFrame(), std::int16_t(1));
    }

    void toolBarHasItsKeysAndToolTips() {
        const SiteEditor open;
        const QHash<QString, QString> toolTips = {{"Back", "Back"},
                                                  {"Forward", "Forward"},
                                                  {"Stop", "Stop"},
                                                  {"Refresh", "Refresh"},
                                                  {"Home", "Home"},
                                                  {"Search", "Search"},
                                                  {"Yes", "Use this Site"},
                                                  {"Edit", "Launch HTML Editor"},
                                                  {"Test", "Test Frame-friendliness"}};
        for (auto tip = toolTips.begin(); tip != toolTips.end(); ++tip) {
            QCOMPARE(open.control<QToolButton>(qPrintable(tip.key())).toolTip(), tip.value());
            QVERIFY(!open.control<QToolButton>(qPrintable(tip.key())).icon().isNull());
        }
        QVERIFY(open.control<QWidget>("tbToolBar").findChild<QWidget*>("picBusy") != nullptr);
    }

    void backAndForwardGoThroughTheBrowsersOwnHistory() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        open.visit(open.served("/anybody.htm"));
        open.click("Back");
        QVERIFY(open.shows("/plain.htm"));
        open.click("Forward");
        QVERIFY(open.shows("/anybody.htm"));
    }

    void refreshLoadsThePageAgain() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        const int before = open.server.requestsFor("/plain.htm");
        open.click("Refresh");
        QVERIFY(waitUntil([&] { return open.server.requestsFor("/plain.htm") == before + 1; }));
    }

    void homeGoesToTheAddressOfTheSettings() {
        SiteEditor open;
        open.program.settings.store(Setting<QString>{"HomePage", {}}, open.served("/anybody.htm"));
        open.click("Home");
        QVERIFY(open.shows("/anybody.htm"));
    }

    void homeIsTheMakersSiteAtFirst() {
        SiteEditor open;
        open.click("Home");
        QTRY_COMPARE_WITH_TIMEOUT(open.address().currentText(), QString("https://www.brenholt.example/"),
                                  patience);
    }

    void searchGoesToTheSearchPageOfTheTour() {
        SiteEditor open;
        open.click("Search");
        QVERIFY(open.shows("NewTour/search.htm"));
        QCOMPARE(open.browser().locationName(), QString("Search the web"));
    }

    void unknownKeysDoNothing() {
        SiteEditor open;
        QTRY_VERIFY_WITH_TIMEOUT(!open.control<QTimer>("timTimer").isActive(), patience);
        const QString before = open.browser().locationURL();
        open.editor().runToolBarCommand("picBusy");
        open.editor().runToolBarCommand("yes");
        QVERIFY(!open.control<QTimer>("timTimer").isActive());
        QCOMPARE(open.browser().locationURL(), before);
        QVERIFY(!open.program.model.tourChanged);
    }

    void useThisSiteStoresTheAddressAndShowsIt() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        open.click("Yes");
        QCOMPARE(open.stopURL(2), toUtf8(open.served("/plain.htm")));
        QCOMPARE(open.editor().siteEditResult(), open.stopURL(2));
        QVERIFY(open.program.model.tourChanged);
        QVERIFY(open.shows("/plain.htm"));
        QVERIFY(open.isOpen() && open.editor().isVisible());
        const auto page = test::readFile(toUtf8(open.program.working("page2.htm")));
        QVERIFY(page.find(open.stopURL(2)) != std::string::npos);
        QVERIFY(test::readFile(toUtf8(open.program.working("tguide.htm"))).find(open.stopURL(2)) !=
                std::string::npos);
        QVERIFY(QFile::exists(open.program.working("tmpframe.htm")));
        QVERIFY(open.linesOf("brhist.txt").contains(open.served("/plain.htm")));
        QVERIFY(QFile::exists(open.program.working("goodlist.txt")));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void localPageIsStoredByItsNameAlone() {
        SiteEditor open;
        open.write("My Page.HTM", "<title>Mine</title>");
        open.visit(open.local("My Page.HTM"));
        QVERIFY(open.browser().locationURL().endsWith("/My%20Page.HTM"));
        open.click("Yes");
        QCOMPARE(open.stopURL(2), std::string("my%20page.htm"));
    }

    void localPageOutsideTheTourIsStoredAndTheAuthorIsTold() {
        SiteEditor open;
        test::writeFile(open.program.scratch / "Elsewhere/intro.htm", "<title>Intro</title>");
        const QString page = QUrl::fromLocalFile(open.program.path("Elsewhere/intro.htm")).toString();
        open.visit(page);
        open.click("Yes");
        QCOMPARE(open.stopURL(2), std::string("intro.htm"));
        QVERIFY(open.notice().contains("Select Local File"));
    }

    void useThisSiteOnTheOpeningPageStoresNothingButMarksTheTour() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        open.program.model.currentStop = 0;
        const auto before = open.program.model.stops;
        open.click("Yes");
        QVERIFY(open.program.model.tourChanged);
        QVERIFY(open.program.model.stops == before);
        QVERIFY(open.isOpen());
        QVERIFY(QFile::exists(open.program.working("brhist.txt")));
    }

    void useThisSiteOnTheOpeningPageClosesTheWindowIfItIsToClose() {
        SiteEditor open;
        open.program.options.autoCloseBrowser = true;
        open.program.model.currentStop = 0;
        open.click("Yes");
        QVERIFY(open.program.model.tourChanged);
        QVERIFY(waitUntil([&] { return !open.isOpen(); }));
    }

    void useThisSiteClosesTheWindowIfItIsToClose() {
        SiteEditor open;
        open.program.options.autoCloseBrowser = true;
        open.visit(open.served("/plain.htm"));
        open.click("Yes");
        QCOMPARE(open.stopURL(2), toUtf8(open.served("/plain.htm")));
        QVERIFY(waitUntil([&] { return !open.isOpen(); }));
        QVERIFY(open.linesOf("brhist.txt").contains(open.served("/plain.htm")));
    }

    void changeOfAnAddressIsWarnedOf() {
        SiteEditor open;
        open.program.model.stops.at(2).stopURL = "http://old.example/";
        open.visit(open.served("/plain.htm"));
        onNextDialog([&](QDialog& warning) {
            QCOMPARE(warning.objectName(), QString("frmWarnURL"));
            QCOMPARE(warning.windowTitle(), QString("Wendmark - URL Change"));
            QCOMPARE(warning.findChild<QLabel*>("Label1")->text(),
                     QString("You are about to replace the existing URL for this stop from:"));
            QCOMPARE(warning.findChild<QLabel*>("Label2")->accessibleName(), QString("http://old.example/"));
            QCOMPARE(warning.findChild<QLabel*>("Label3")->text(), QString("to"));
            QCOMPARE(warning.findChild<QLabel*>("Label4")->accessibleName(), open.served("/plain.htm"));
            QVERIFY(!warning.findChild<QCheckBox*>("Check1")->isChecked());
            QCOMPARE(warning.findChild<QCheckBox*>("Check1")->text().remove('&'),
                     QString("Don't show this warning again."));
            press(warning, "OKButton");
            QCOMPARE(qobject_cast<frmWarnURL*>(&warning)->dialogAnswer(), std::string("1"));
        });
        open.click("Yes");
        QCOMPARE(test::dialogsExpected(), 0);
        QCOMPARE(open.stopURL(2), toUtf8(open.served("/plain.htm")));
        QVERIFY(open.program.options.warnURLChange);
    }

    void declinedWarningKeepsTheAddressAndGoesBackToThePage_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Cancel") << "CancelButton";
        QTest::newRow("close box") << "";
    }
    void declinedWarningKeepsTheAddressAndGoesBackToThePage() {
        QFETCH(QString, answer);
        SiteEditor open;
        open.program.model.stops.at(2).stopURL = "http://old.example/";
        open.visit(open.served("/plain.htm"));
        onNextDialog([&](QDialog& warning) {
            if (answer.isEmpty())
                warning.close();
            else
                press(warning, answer);
            QCOMPARE(qobject_cast<frmWarnURL*>(&warning)->dialogAnswer(), std::string("0"));
        });
        open.click("Yes");
        QCOMPARE(test::dialogsExpected(), 0);
        QCOMPARE(open.stopURL(2), std::string("http://old.example/"));
        QVERIFY(open.shows("/plain.htm"));
        QVERIFY(open.isOpen());
    }

    void warningCanBeSwitchedOffByEitherButton_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("OK") << "OKButton";
        QTest::newRow("Cancel") << "CancelButton";
    }
    void warningCanBeSwitchedOffByEitherButton() {
        QFETCH(QString, button);
        SiteEditor open;
        open.program.model.stops.at(2).stopURL = "http://old.example/";
        open.visit(open.served("/plain.htm"));
        onNextDialog([&](QDialog& warning) {
            QTest::keyClick(warning.findChild<QCheckBox*>("Check1"), Qt::Key_Space);
            press(warning, button);
        });
        open.click("Yes");
        QVERIFY(!open.program.options.warnURLChange);
    }

    void sameAddressAndNewPagesAreNotWarnedOf_data() {
        QTest::addColumn<QString>("old");
        QTest::addColumn<bool>("warn");
        QTest::newRow("the same") << "%1" << true;
        QTest::newRow("new page") << "newpage.htm" << true;
        QTest::newRow("new page with its folder, and blanks") << " http://a.example/newpage.htm " << true;
        QTest::newRow("warning switched off") << "http://old.example/" << false;
    }
    void sameAddressAndNewPagesAreNotWarnedOf() {
        QFETCH(QString, old);
        QFETCH(bool, warn);
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        open.program.options.warnURLChange = warn;
        open.program.model.stops.at(2).stopURL =
            toUtf8(old.contains("%1") ? old.arg(open.served("/plain.htm")) : old);
        open.click("Yes"); // A warning would stay open and fail the test by its time limit.
        QCOMPARE(open.stopURL(2), toUtf8(open.served("/plain.htm")));
    }

    void failingPageIsNotStored() {
        SiteEditor open;
        open.visit(open.served("/deny.htm"));
        test::onMessageWindow(
            "Wendmark - Frame Test",
            "Test Failed.... You cannot use this site in a tour, because it cannot be viewed "
            "inside a frame.\r\n\r\n");
        open.click("Yes");
        QCOMPARE(test::dialogsExpected(), 0);
        QCOMPARE(open.stopURL(2), std::string("newpage.htm"));
        QVERIFY(open.shows("/deny.htm"));
        QVERIFY(open.isOpen());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void historyIsMostRecentFirstWithoutDuplicates() {
        SiteEditor open;
        const QString a = open.served("/plain.htm");
        const QString b = open.served("/anybody.htm");
        open.visit(a);
        open.visit(b);
        open.visit(a);
        QCOMPARE(open.history().mid(0, 3), QStringList({a, b, open.local("newpage.htm")}));
        QCOMPARE(open.address().currentText(), a);
        QCOMPARE(open.address().currentIndex(), 0);
    }

    void typedAddressIsTakenAsItIsTyped() {
        SiteEditor open;
        open.server.page("/Case.htm", "<title>Capital</title>");
        open.server.page("/case.htm", "<title>Small</title>");
        open.visit(open.served("/case.htm"));
        open.visit(open.served("/Case.htm"));
        QCOMPARE(open.browser().locationName(), QString("Capital"));
        open.visit(open.served("/case.htm"));
        QCOMPARE(open.browser().locationName(), QString("Small"));
        QCOMPARE(open.server.requestsFor("/Case.htm"), 1);
    }

    void returnInTheAddressAsksForThePageOnce() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        QCOMPARE(open.server.requestsFor("/plain.htm"), 1);
    }

    void pageAskedForWhileAnotherOneLoadsIsInTheHistory() {
        SiteEditor open;
        QLineEdit& field = *open.address().lineEdit();
        // The engine tells of the two loads in ways that depend on how far the first one is.
        for (int delay = 0; delay < 40; ++delay) {
            const QString number = QString::number(delay);
            open.server.page("/first" + number, "<title>First</title>");
            open.server.page("/second" + number, "<title>Second</title>");
            field.setText(open.served("/first" + number));
            QTest::keyClick(&field, Qt::Key_Return);
            QTest::qWait(delay);
            field.setText(open.served("/second" + number));
            QTest::keyClick(&field, Qt::Key_Return);
            QVERIFY(open.shows("/second" + number));
        }
    }

    void choosingAnAddressFromTheHistoryGoesThere() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        open.visit(open.served("/anybody.htm"));
        open.address().setFocus();
        QTest::keyClick(&open.address(), Qt::Key_Down);
        QVERIFY(open.shows("/plain.htm"));
        QCOMPARE(open.history().first(), open.served("/plain.htm"));
    }

    void historyIsReadWhenTheWindowOpens() {
        SiteEditor open;
        open.editor().close();
        QVERIFY(waitUntil([&] { return !open.isOpen(); }));
        open.write("brhist.txt", "http://127.0.0.1:1/b\r\nhttp://127.0.0.1:1/a\nlast");
        open.edit();
        QCOMPARE(open.history().mid(1),
                 QStringList({"http://127.0.0.1:1/b", "http://127.0.0.1:1/a", "last"}));
    }

    void historyFileKeepsTheTestPageButNotTheNewPage() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        open.click("Yes");
        QVERIFY(open.shows("/plain.htm"));
        QVERIFY(open.history().contains(open.local("ft.htm")));
        QVERIFY(open.history().contains(open.local("newpage.htm")));
        open.editor().close();
        const QStringList lines = open.linesOf("brhist.txt");
        QCOMPARE(lines, QStringList({open.served("/plain.htm"), open.local("ft.htm")}));
    }

    void listsAreWrittenWhenTheAuthorTurnsToAnotherWindow() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        open.editor().activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(hasKeys(open.editor()), patience);
        QVERIFY(!QFile::exists(open.program.working("brhist.txt")));
        QApplication::setActiveWindow(&open.window);
        QCOMPARE(open.linesOf("brhist.txt"), QStringList(open.served("/plain.htm")));
        QVERIFY(QFile::exists(open.program.working("goodlist.txt")));
    }

    void listsComeBackWithTheTour() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        open.click("btnSave");
        open.editor().close();
        open.program.clockStep = 0.5F; // Saving and closing wait a while.
        open.window.save();
        open.program.model.tourChanged = false;
        QVERIFY(waitUntil([&] { return !open.isOpen(); }));
        open.window.load(open.program.path("MyTours/walk"));
        open.program.model.currentStop = 1;
        open.edit();
        QVERIFY(open.history().contains(open.served("/plain.htm")));
        QCOMPARE(open.linesOf("goodlist.txt").first(), open.served("/plain.htm"));
    }

    void closesWithTheMainWindowAndLeavesNothingInTheWorkingCopy() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        open.program.model.tourChanged = false;
        open.program.clockStep = 0.5F;
        open.window.close();
        QVERIFY(!open.window.isVisible());
        QVERIFY(waitUntil([&] { return !open.isOpen(); }));
        QCOMPARE(open.program.filesOf("NewTour"), QStringList("script1.txt"));
    }

    void mainWindowCanBeClosedDuringAFrameTest() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        open.server.answer("/plain.htm", {200, {}, "x", 0, test::LoopbackServer::Answer::Kind::withoutEnd});
        QSignalSpy closed(&open.window, &frmMain::closed);
        QTimer::singleShot(500, &open.window, [&] {
            open.program.model.tourChanged = false;
            open.program.clockStep = 0.5F;
            open.window.close();
        });
        open.click("Yes");
        QVERIFY(waitUntil([&] { return closed.count() == 1; }));
        QCOMPARE(open.program.filesOf("NewTour"), QStringList("script1.txt"));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void closesWhenAnotherTourIsBegun() {
        SiteEditor open;
        open.program.clockStep = 0.5F;
        onNextDialog([](QDialog& wizard) { wizard.close(); });
        open.window.newTour();
        QVERIFY(waitUntil([&] { return !open.isOpen(); }));
    }

    // Bad input.

    void addressThatTheEngineCannotShowIsToldOf() {
        SiteEditor open;
        const QString before = open.browser().locationURL();
        const QString tooLong =
            QStringLiteral("An address of more than %L1 characters cannot be shown.").arg(2 * 1024 * 1024);
        std::string& address = open.program.model.stops.at(2).stopURL;
        address = "http://127.0.0.1:9/" + std::string(std::size_t{2} * 1024 * 1024, 'a');
        open.window.editSiteFrame();
        QCOMPARE(open.notice(), tooLong);
        QCOMPARE(open.browser().locationURL(), before);
        open.editor().close();
        QVERIFY(waitUntil([&] { return !open.isOpen(); }));
        open.window.editSiteFrame();
        QCOMPARE(open.notice(), tooLong);
        QVERIFY(!open.browser().isBusy());
        QCOMPARE(open.stopURL(2), address);
    }

    void textThatIsNoAddressIsToldOf() {
        SiteEditor open;
        const QString before = open.browser().locationURL();
        const QHash<QString, QString> missing = {
            {"not an address", " Addresses have no blanks."},
            {"cactus", " An ending such as \".org\" is missing."},
            {"somebody@brenholt.example",
             " It looks like one for letters; a page needs the name of a server."},
            {"http://not an address/", " Names of servers have no blanks."},
            {"http://", " Behind the \"//\" the name of a server is missing."},
            {"http://a:b:c/", ""}};
        for (auto text = missing.begin(); text != missing.end(); ++text) {
            open.address().lineEdit()->setText(text.key());
            QTest::keyClick(open.address().lineEdit(), Qt::Key_Return);
            QCOMPARE(open.notice(), '"' + text.key() + "\" is not an address." + text.value());
            QCOMPARE(open.address().currentText(), text.key());
            QVERIFY(open.address().hasFocus());
        }
        QCOMPARE(open.browser().locationURL(), before);
        open.visit(open.served("/plain.htm"));
        QCOMPARE(open.notice(), QString());
    }

    void emptyAddressDoesNothing() {
        SiteEditor open;
        const QString before = open.browser().locationURL();
        open.address().lineEdit()->setText("  ");
        QTest::keyClick(open.address().lineEdit(), Qt::Key_Return);
        QCOMPARE(open.browser().locationURL(), before);
    }

    void pageThatIsMissingOnTheServerIsShownAsTheServerShowsIt() {
        SiteEditor open;
        open.visit(open.served("/missing.htm"));
        QCOMPARE(open.browser().locationName(), QString("Missing"));
        QCOMPARE(open.notice(), QString("The server answers 404: it has no such page."));
    }

    void connectionThatBreaksIsToldOf() {
        SiteEditor open;
        open.address().lineEdit()->setText(open.served("/broken.htm"));
        QTest::keyClick(open.address().lineEdit(), Qt::Key_Return);
        QVERIFY(waitUntil([&] { return open.notice().contains("could not be loaded"); }));
        QVERIFY(!open.history().contains(open.served("/broken.htm")));
        test::onMessageWindow(
            "Wendmark - Frame Test",
            "Test Failed.... You cannot use this site in a tour, because it cannot be viewed "
            "inside a frame.\r\n\r\n");
        open.click("Yes");
        QCOMPARE(open.stopURL(2), std::string("newpage.htm"));
    }

    void downloadIsRefusedAndToldOf() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        open.address().lineEdit()->setText(open.served("/download.zip"));
        QTest::keyClick(open.address().lineEdit(), Qt::Key_Return);
        QVERIFY(waitUntil([&] { return open.notice().contains("is a file to be saved"); }));
        QTRY_COMPARE_WITH_TIMEOUT(open.browser().locationName(), QString("Plain"), patience);
    }

    void certificateThatIsNotValidIsToldOf() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        QSslServer server;
        QSslConfiguration configuration;
        configuration.setPrivateKey(QSslKey(untrustedKey, QSsl::Ec));
        configuration.setLocalCertificate(QSslCertificate(untrustedCertificate));
        server.setSslConfiguration(configuration);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        open.address().lineEdit()->setText(QString("https://127.0.0.1:%1/").arg(server.serverPort()));
        QTest::keyClick(open.address().lineEdit(), Qt::Key_Return);
        QVERIFY(waitUntil([&] { return open.notice().contains("certificate of 127.0.0.1 is not valid"); }));
        QVERIFY(waitUntil([&] { return !open.browser().isBusy(); }));
        QVERIFY(open.notice().contains("certificate"));
        open.visit(open.served("/anybody.htm"));
        QCOMPARE(open.notice(), QString());
    }

    void crashingPageIsToldOfAndComesBack() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        const int before = open.server.requestsFor("/plain.htm");
        const auto process = test::engineOf(open.browser()).page()->renderProcessPid();
        QCOMPARE(kill(static_cast<pid_t>(process), SIGKILL), 0);
        QVERIFY(waitUntil([&] { return open.notice().contains("has crashed"); }));
        QVERIFY(waitUntil([&] { return open.server.requestsFor("/plain.htm") > before; }));
        QTRY_COMPARE_WITH_TIMEOUT(open.browser().locationName(), QString("Plain"), patience);
        open.click("Yes");
        QCOMPARE(open.stopURL(2), toUtf8(open.served("/plain.htm")));
    }

    void addressesOfOtherProgramsAreRefusedAndToldOf() {
        SiteEditor open;
        open.address().lineEdit()->setText("mailto:somebody@brenholt.example");
        QTest::keyClick(open.address().lineEdit(), Qt::Key_Return);
        QVERIFY(open.notice().contains("is not shown here"));
    }

    void longHistoryIsWorkInProportionOnly() {
        const HistoryWork small = workOnHistory(5000);
        const HistoryWork large = workOnHistory(50000);
        test::verifyInProportion("opening", small.opening, large.opening, 10);
        test::verifyInProportion("unfolding", small.unfolding, large.unfolding, 10);
        test::verifyInProportion("closing", small.closing, large.closing, 10);
    }

    void fullDiskLosesNothingAndTheWindowWorksOn() {
        SiteEditor open;
        open.visit(open.served("/plain.htm"));
        QVERIFY(QFile::setPermissions(open.program.path("NewTour"), QFile::ReadOwner | QFile::ExeOwner));
        QDir(open.program.path("NewTour")).mkdir("ft.htm"); // Not even root replaces a folder by a file.
        open.click("Yes");
        QFile::setPermissions(open.program.path("NewTour"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(open.notice().contains("cannot be written"));
        QCOMPARE(open.stopURL(2), std::string("newpage.htm"));
        QVERIFY(open.control<QToolButton>("Yes").isEnabled());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void linksThatAskForAWindowOfTheirOwnAreFollowedHere() {
        SiteEditor open;
        open.server.page("/links.htm", ("<title>Links</title><a id=a target=_blank href='" +
                                        open.served("/plain.htm") + "' style='font-size:100px'>go</a>")
                                           .toUtf8());
        open.editor().resize(800, 700);
        open.visit(open.served("/links.htm"));
        QWidget* const page = open.browser().focusProxy()->focusProxy();
        QVERIFY(page != nullptr);
        QVERIFY(waitUntil([&] {
            QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(50, 70));
            return open.browser().locationURL().endsWith("/plain.htm");
        }));
    }
};

} // namespace wendmark

QTEST_MAIN(wendmark::SiteEditorTest)
#include "SiteEditorTest.moc"
