// The caption routine: access keys within a menu, how each kind of control takes a caption,
// and a language round trip on a window of stand-in controls named as the main window's.

#include "controls/AccessKeys.h"
#include "controls/Captions.h"
#include "controls/ClickPanel.h"
#include "controls/ControlCaption.h"
#include "controls/Mypeq.h"
#include "controls/Texts.h"
#include "widgets/FlowLabel.h"
#include "widgets/InstrumentPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// One row of the access-key table holds the captions of one menu in order, which of them may
// receive a key, and the expected result. An empty assign list assigns none, as the last row
// shows.
struct KeyCase
{
    QStringList captions;
    QVector<bool> assign;
    QStringList expected;
};

TEST(AccessKeys, EachAssignedCaptionTakesTheFirstFreeLetter)
{
    // Traced rows: '&Open' keeps its O even when not assigned, so 'Other' falls to T. Letters
    // compare regardless of case, so 'Chinese' after 'COM Setup' takes H. A doubled '&&' is
    // literal text, so 'A&&B' can still take A, and '&&x' takes x, leaving the later 'x' bare. A
    // digit can be a key, while '文件', an empty caption and '-' get none.
    const KeyCase cases[] = {
        {{"COM Setup", "Operation Lock", "Chinese"},
         {true, true, true},
         {"&COM Setup", "&Operation Lock", "C&hinese"}},
        {{"&Open", "Other", "Exit"}, {false, true, true}, {"&Open", "O&ther", "&Exit"}},
        {{"Phaser", "Reverb", "About"}, {false, false, true}, {"Phaser", "Reverb", "&About"}},
        {{"文件", "1 x", "A&&B", "AB"}, {true, true, true, true}, {"文件", "&1 x", "&A&&B", "A&B"}},
        {{"&&x", "x", "", "-"}, {true, true, true, true}, {"&&&x", "x", "", "-"}},
        {{"Chinese"}, {}, {"Chinese"}},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(WithAccessKeys(c.captions, c.assign), c.expected)
            << c.captions.join('|').toStdString();
}

TEST(AccessKeys, KeyAndShownText)
{
    // The key is reported in upper case; a doubled ampersand or one at the very end marks no key.
    EXPECT_EQ(AccessKeyOf(QStringLiteral("C&hinese")), QChar('H'));
    EXPECT_TRUE(AccessKeyOf(QStringLiteral("Mic&&Music")).isNull());
    EXPECT_TRUE(AccessKeyOf(QStringLiteral("end&")).isNull());
    // Stripping drops a single marking ampersand, turns '&&' into '&' and leaves a trailing '&' as
    // it is.
    EXPECT_EQ(StripAccessKeys(QStringLiteral("C&hinese")), QStringLiteral("Chinese"));
    EXPECT_EQ(StripAccessKeys(QStringLiteral("Mic&&Music")), QStringLiteral("Mic&Music"));
    EXPECT_EQ(StripAccessKeys(QStringLiteral("end&")), QStringLiteral("end&"));
}

TEST(ControlCaption, EachKindTakesTheCaptionItCanShow)
{
    QMainWindow window;
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("x"));
    QAction* action = menu->addAction(QStringLiteral("x"));
    auto* tabs = new QTabWidget(&window);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("x"));
    QPushButton button;
    QCheckBox check;
    QGroupBox group;
    QLabel plain, withBuddy;
    withBuddy.setBuddy(&check);
    InstrumentPanel panel;
    ClickPanel clickPanel(QStringLiteral("x"));

    // 'A&&B' tells the two groups apart: controls that read '&' as a key marker keep the doubled
    // text, while those that show text literally store it with the pair collapsed.
    const QString text = QStringLiteral("A&&B");
    // A label counts as marking only when it has a buddy, and a tab page's caption lands in its
    // tab's text, as the check after the loop shows.
    QObject* const marking[] = {action, menu, page, &button, &check, &group, &withBuddy};
    for (QObject* control : marking) {
        ASSERT_TRUE(SetCaption(control, text)) << control->metaObject()->className();
        EXPECT_EQ(CaptionOf(control), text) << control->metaObject()->className();
    }
    EXPECT_EQ(tabs->tabText(0), text);
    QObject* const literal[] = {&plain, &panel, &clickPanel};
    for (QObject* control : literal) {
        ASSERT_TRUE(SetCaption(control, text)) << control->metaObject()->className();
        EXPECT_EQ(CaptionOf(control), QStringLiteral("A&B")) << control->metaObject()->className();
    }
    EXPECT_EQ(panel.title(), QStringLiteral("A&B"));

    // A plain QObject and a null pointer take no caption, and reading a caption from an unknown
    // kind gives an empty string.
    QObject other;
    EXPECT_FALSE(SetCaption(&other, text));
    EXPECT_FALSE(SetCaption(nullptr, text));
    EXPECT_TRUE(CaptionOf(&other).isEmpty());
}

// Pairs of menu object name and entry object name; the entries of one menu share the menu built
// for that menu's first pair.
const char* const kMenus[][2] = {
    {"File", "Open"},       {"File", "Save"},           {"File", "Upload"},
    {"File", "Download"},   {"File", "FactoryDefault"}, {"File", "Exit"},
    {"View", "StatusBar1"}, {"View", "ToolBar1"},       {"View", "LevelDisplay"},
    {"Action", "COMSetup"}, {"Action", "LockSetup"},    {"Action", "Language"},
    {"Help", "About1"},     {"Help", "Phaser1"},        {"Help", "Reverb1"},
};

/// Stand-ins for the main window's captioned controls, of the kind each name's prefix
/// gives, every one starting with a caption the table does not hold.
class StandInWindow : public QMainWindow
{
public:
    StandInWindow()
    {
        QMap<QString, QMenu*> menus;
        for (const auto& entry : kMenus) {
            const QString menuName = QLatin1String(entry[0]);
            if (!menus.contains(menuName)) {
                menus[menuName] = menuBar()->addMenu(QStringLiteral("design ") + menuName);
                menus[menuName]->setObjectName(menuName);
            }
            // Each entry starts as 'design' and is followed by a separator.
            QAction* action = menus[menuName]->addAction(QStringLiteral("design"));
            action->setParent(this);
            action->setObjectName(QLatin1String(entry[1]));
            menus[menuName]->addSeparator();
        }
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        m_tabs = new QTabWidget(central);
        layout->addWidget(m_tabs);
        setCentralWidget(central);
        for (const CaptionItem& item : CaptionTable()) {
            for (const char* name : item.controls)
                addStandIn(QLatin1String(name), central);
        }
        auto* unlisted = new TMyPEQ(central);
        unlisted->setObjectName(QStringLiteral("peqOut3Peq"));
        unlisted->setTitle(QStringLiteral(" PEQ "));
    }

    // Looks names up recursively among the window's descendants; the routine reaches the window
    // only through finder().
    QObject* find(const QString& name) { return findChild<QObject*>(name); }
    ControlFinder finder()
    {
        return [this](const QString& name) { return find(name); };
    }

private:
    void addStandIn(const QString& name, QWidget* parent)
    {
        // Names already created from kMenus are left to their menu objects.
        if (findChild<QObject*>(name))
            return; // a menu or menu entry
        QObject* control = nullptr;
        // Prefixes are tried in this order, so a name becomes a button on 'b' only if it matched
        // none of the prefixes before. Everything else, such as 'lInALimit', becomes a plain
        // label.
        if (name.startsWith(QLatin1String("ts"))) {
            // A 'ts' name becomes a tab page, added with an empty tab text.
            auto* page = new QWidget;
            m_tabs->addTab(page, QString());
            control = page;
        } else if (name.startsWith(QLatin1String("ipPanel"))) {
            control = new InstrumentPanel(parent);
        } else if (name.startsWith(QLatin1String("ilb"))) {
            control = new FlowLabel(QString(), parent);
        } else if (name.startsWith(QLatin1String("peq"))) {
            control = new TMyPEQ(parent);
        } else if (name.startsWith(QLatin1String("gb"))) {
            control = new QGroupBox(parent);
        } else if (name.startsWith(QLatin1String("cb"))) {
            control = new QCheckBox(parent);
        } else if (name.startsWith(QLatin1String("pl"))) {
            control = new ClickPanel(QString(), parent);
        } else if (name.startsWith(QLatin1String("b"))) {
            control = new QPushButton(parent);
        } else {
            control = new QLabel(parent);
        }
        control->setObjectName(name);
        SetCaption(control, QStringLiteral("design ") + name);
    }

    QTabWidget* m_tabs = nullptr;
};

// Snapshot of every table control plus three the table leaves alone. Comparing two snapshots
// therefore checks both what changed and what must not.
QMap<QString, QString> allCaptions(StandInWindow& window)
{
    QMap<QString, QString> captions;
    for (const CaptionItem& item : CaptionTable()) {
        for (const char* name : item.controls)
            captions[QLatin1String(name)] = CaptionOf(window.find(QLatin1String(name)));
    }
    for (const char* name : {"peqOut3Peq", "Phaser1", "Reverb1"})
        captions[QLatin1String(name)] = CaptionOf(window.find(QLatin1String(name)));
    return captions;
}

// Menu entries carry access keys the routine adds; every other kind shows the text as is.
void expectTableTexts(StandInWindow& window, bool chinese)
{
    for (const CaptionItem& item : CaptionTable()) {
        const QString text = LoadText(item.number, chinese);
        for (const char* name : item.controls) {
            QObject* control = window.find(QLatin1String(name));
            const bool menuItem = qobject_cast<QAction*>(control) || qobject_cast<QMenu*>(control);
            const QString caption = CaptionOf(control);
            EXPECT_EQ(menuItem ? StripAccessKeys(caption) : caption, text) << name;
        }
    }
}

TEST(CaptionRoutine, ChineseThenEnglishRestoresEveryCaptionExactly)
{
    StandInWindow window;
    // English comes first, so the snapshot holds the English captions with the keys the routine
    // chose.
    ApplyCaptions(window.finder(), false);
    expectTableTexts(window, false);
    const QMap<QString, QString> english = allCaptions(window);
    EXPECT_EQ(english["LockSetup"], QStringLiteral("&Operation Lock"));
    EXPECT_EQ(english["Language"], QStringLiteral("C&hinese"));
    EXPECT_EQ(english["File"], QStringLiteral("&File"));
    EXPECT_EQ(english["gbMicMusicMute"], QStringLiteral("Mic&&Music")); // shown Mic&Music
    // Leading spaces in a label's text are kept exactly.
    EXPECT_EQ(english["lInALimit"], QStringLiteral("   Limit"));
    EXPECT_EQ(english["peqOut3Peq"], QStringLiteral(" PEQ "));
    // 'Phaser1' is not in the table and keeps its design text through both switches.
    EXPECT_EQ(english["Phaser1"], QStringLiteral("design"));

    ApplyCaptions(window.finder(), true);
    expectTableTexts(window, true);
    EXPECT_EQ(CaptionOf(window.find("Language")), QStringLiteral("&English"));
    EXPECT_EQ(CaptionOf(window.find("peqOut3Peq")), QStringLiteral(" PEQ "));

    // Switching back must reproduce every caption exactly, keys included, matching the first
    // English snapshot.
    ApplyCaptions(window.finder(), false);
    EXPECT_EQ(allCaptions(window), english);
}

TEST(CaptionRoutine, TheLanguageEntrySwitchesToTheLanguageItNames)
{
    StandInWindow window;
    // The language flag is process-wide. The test assumes it starts as English and resets it at
    // the end, so later tests again see English.
    ApplyCaptions(window.finder(), IsChineseLanguage());
    ASSERT_FALSE(IsChineseLanguage());

    // SwitchLanguage flips the flag, relabels the window and returns true when the new language is
    // Chinese.
    EXPECT_TRUE(SwitchLanguage(window.finder()));
    EXPECT_TRUE(IsChineseLanguage());
    EXPECT_EQ(CaptionOf(window.find("Help")), QString::fromUtf8("幫助"));

    EXPECT_FALSE(SwitchLanguage(window.finder()));
    EXPECT_FALSE(IsChineseLanguage());
    EXPECT_EQ(CaptionOf(window.find("Language")), QStringLiteral("C&hinese"));

    // Among these, only the text 'Chinese' counts as a Chinese choice; '&English' and an empty
    // choice do not.
    EXPECT_TRUE(LanguageChoiceIsChinese(QStringLiteral("Chinese")));
    EXPECT_FALSE(LanguageChoiceIsChinese(QStringLiteral("&English")));
    EXPECT_FALSE(LanguageChoiceIsChinese(QString()));
    SetChineseLanguage(false);
}

} // namespace
