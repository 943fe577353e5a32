#pragma once

#include "link/Serialports.h"

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class RadioGroup;
class QFileSystemWatcher;
class QPushButton;
class TfmMain;

/// Which of the listed ports (device paths) to offer first: the first adapter (USB, ACM,
/// board UART, Bluetooth) or simulated unit, since a built-in serial port is the one least
/// likely to have the unit on it; the first port when every one is built in; -1 for none.
int PreferredPortIndex(const std::vector<std::string>& ports);

/// The COM window: picks the serial port that the next connection opens. Its list is the
/// ports present at start-up; the preferred one becomes the main window's choice at once,
/// and with none the editor runs without a unit and cannot connect.
class TfmCom : public QDialog
{
    Q_OBJECT
public:
    /// Lists ports (device paths, in the order given, as PresentSerialPorts reports them)
    /// and makes the preferred one the main window's selected port; with no port, tells
    /// the user and disables the connect button.
    TfmCom(TfmMain& fmMain, const std::vector<std::string>& ports);
    /// Lists the ports present under roots, and reads them again each time the window
    /// opens and whenever ports come or go while it is open, each shown with what the
    /// system knows of its adapter.
    TfmCom(TfmMain& fmMain, const SerialPortRoots& roots);

    /// Reads the present ports again: the mark stays on its port while it is there, a new
    /// list marks the preferred port, and connecting is possible whenever a port is.
    void refreshPorts();
    /// The device paths listed, in the window's order.
    const std::vector<std::string>& ports() const { return m_ports; }

    RadioGroup* rdCOM = nullptr;
    QPushButton* bnOK = nullptr;
    QPushButton* bnCancel = nullptr;

public slots:
    /// Takes the marked port as the main window's choice and closes.
    void bnOKClick();
    /// Closes; the main window's choice stays as it was, the mark stays where it was put.
    void bnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormCreate();
    void describePorts();
    /// A port's description as the list shows it, in the language chosen now.
    static QString shownDescription(const std::string& description);

    TfmMain& m_fmMain;
    std::optional<SerialPortRoots> m_roots; //!< set when the window follows the system's ports
    std::vector<std::string> m_ports;
    QFileSystemWatcher* m_watcher = nullptr;
    int m_preferred = -1;
};
