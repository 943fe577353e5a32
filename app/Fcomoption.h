#pragma once

#include <QDialog>
#include <string>
#include <vector>

class RadioGroup;
class QPushButton;
class TfmMain;

/// The COM window: picks the serial port that the next connection opens. Its list is the
/// ports present at start-up; the first one becomes the main window's choice at once, and
/// with none the editor runs without a unit and cannot connect.
class TfmCom : public QDialog
{
    Q_OBJECT
public:
    /// Lists ports (device paths, in the order given, as PresentSerialPorts reports them)
    /// and makes the first one the main window's selected port; with no port, tells the
    /// user and disables the connect button.
    TfmCom(TfmMain& fmMain, const std::vector<std::string>& ports);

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

private:
    void FormCreate();

    TfmMain& m_fmMain;
};
