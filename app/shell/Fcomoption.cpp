/*
 * Lists the serial ports found on the system as radio buttons and hands the chosen device path to
 * the main window. The roots-based constructor delegates to the list-based one, then keeps the
 * roots, labels the ports with their descriptions and creates a directory watcher. While the
 * window is shown, the watcher follows the device and simulator directories, and refreshPorts
 * rebuilds the list, keeping the mark on its port. On hide the watched paths are dropped. With no
 * port at all, the user is told and connecting is disabled.
 */
#include "app/shell/Fcomoption.h"

#include "app/common/Prompts.h"
#include "app/common/RadioGroup.h"
#include "app/shell/Fmain.h"

#include "link/PortDescriptions.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QStringList toPortNames(const std::vector<std::string>& ports)
{
    QStringList names;
    for (const std::string& port : ports)
        names << QString::fromStdString(port);
    return names;
}

// True only when the part after the last slash is ttyS followed by one or more digits. For
// example, /dev/ttyS12 is built in, while /dev/ttyS and /dev/ttyUSB0 are not.
bool IsBuiltInPort(const std::string& port)
{
    const std::size_t slash = port.find_last_of('/');
    const std::string name = slash == std::string::npos ? port : port.substr(slash + 1);
    return name.size() > 4 && name.compare(0, 4, "ttyS") == 0 &&
           name.find_first_not_of("0123456789", 4) == std::string::npos;
}

// Compared with a port's description, and also passed to tr so that the same text shows
// translated.
const char kSimulatedUnit[] = "simulated unit";

} // namespace

// Returns the index of the first port that is not built in. For example, {/dev/ttyS0,
// /dev/ttyUSB0} gives 1, {/dev/ttyS0} gives 0, and an empty list gives -1.
int PreferredPortIndex(const std::vector<std::string>& ports)
{
    for (std::size_t i = 0; i < ports.size(); ++i)
        if (!IsBuiltInPort(ports[i]))
            return int(i);
    return ports.empty() ? -1 : 0;
}

TfmCom::TfmCom(TfmMain& fmMain, const SerialPortRoots& roots)
    : TfmCom(fmMain, PresentSerialPorts(roots))
{
    // Set after delegation, because the delegated constructor has already run FormCreate without
    // roots, and describePorts dereferences them.
    m_roots = roots;
    describePorts();
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { refreshPorts(); });
}

TfmCom::TfmCom(TfmMain& fmMain, const std::vector<std::string>& ports)
    : QDialog(&fmMain), m_fmMain(fmMain), m_ports(ports), m_preferred(PreferredPortIndex(ports))
{
    setObjectName(QStringLiteral("fmCom"));
    setWindowTitle(tr("COM"));
    setModal(true);

    rdCOM = new RadioGroup(tr("COM"), toPortNames(ports), 2, this);
    rdCOM->setObjectName(QStringLiteral("rdCOM"));
    rdCOM->setMinimumWidth(160);
    bnOK = new QPushButton(tr("OK"), this);
    bnOK->setObjectName(QStringLiteral("bnOK"));
    bnOK->setDefault(true);
    bnCancel = new QPushButton(tr("Cancel"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bnOK);
    buttons->addWidget(bnCancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(rdCOM);
    column->addLayout(buttons);
    // The window fits its list; it is not meant to be resized.
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(bnOK, &QPushButton::clicked, this, &TfmCom::bnOKClick);
    connect(bnCancel, &QPushButton::clicked, this, &TfmCom::bnCancelClick);
    FormCreate();
}

void TfmCom::FormCreate()
{
    if (m_preferred >= 0) {
        rdCOM->setItemIndex(m_preferred);
        m_fmMain.setSelectedComPort(QString::fromStdString(m_ports[std::size_t(m_preferred)]));
        return;
    }
    m_fmMain.prompts().information(nullptr, QApplication::applicationName(),
                                   tr("USB Hardware Error!! \n Enter Demo Mode."));
    // Without a port there is nothing to connect to for the whole run.
    m_fmMain.setConnectAvailable(false);
}

void TfmCom::bnOKClick()
{
    const int marked = rdCOM->itemIndex();
    // The bounds check keeps an unmarked list from indexing the port list; OK still closes the
    // window either way.
    if (marked >= 0 && std::size_t(marked) < m_ports.size())
        m_fmMain.setSelectedComPort(QString::fromStdString(m_ports[std::size_t(marked)]));
    accept();
}

void TfmCom::bnCancelClick()
{
    reject();
}

void TfmCom::refreshPorts()
{
    // Only a window built from roots can read the ports again; one built from a fixed list keeps
    // that list.
    if (!m_roots)
        return;
    const std::vector<std::string> ports = PresentSerialPorts(*m_roots);
    if (ports == m_ports)
        return;
    // The marked path is read before the list is replaced, so the mark can follow that port to its
    // new index.
    const int marked = rdCOM->itemIndex();
    const std::string markedPort = marked >= 0 ? m_ports[std::size_t(marked)] : std::string();
    m_ports = ports;
    rdCOM->setItems(toPortNames(ports));
    const auto still = std::find(ports.begin(), ports.end(), markedPort);
    rdCOM->setItemIndex(still != ports.end() ? int(still - ports.begin())
                                             : PreferredPortIndex(ports));
    describePorts();
    // With no port left, connecting stays available only while the main window's link() is true.
    m_fmMain.setConnectAvailable(!ports.empty() || m_fmMain.link());
}

QString TfmCom::shownDescription(const std::string& description)
{
    // An adapter's maker and product are its own names; only the description of a
    // simulated unit is a text of this program.
    if (description == kSimulatedUnit)
        return tr(kSimulatedUnit);
    return QString::fromStdString(description);
}

void TfmCom::describePorts()
{
    // Each button shows its port path followed by a dash and the description, or just the path
    // when the description is empty; the description also becomes its tooltip.
    for (int i = 0; i < rdCOM->count(); ++i) {
        const QString text = shownDescription(PortDescription(*m_roots, m_ports[std::size_t(i)]));
        rdCOM->button(i)->setToolTip(text);
        rdCOM->button(i)->setText(text.isEmpty() ? QString::fromStdString(m_ports[std::size_t(i)])
                                                 : QString::fromStdString(m_ports[std::size_t(i)]) +
                                                       QStringLiteral(" — ") + text);
    }
}

void TfmCom::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Dropping the directories while hidden stops change signals, so refreshPorts is triggered by
    // the watcher only while the window is open.
    if (m_watcher && !m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
}

void TfmCom::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_roots) {
        refreshPorts();
        // Described again in the language chosen since the window was last open.
        describePorts();
        // Adapters plugged in or pulled out, and simulated units started or stopped,
        // show while the window is open.
        for (const std::string& dir : {m_roots->devDir, m_roots->simulatorDir})
            if (QFileInfo(QString::fromStdString(dir)).isDir())
                m_watcher->addPath(QString::fromStdString(dir));
    }
    // Centres the window on the primary screen's available area each time it shows.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
