#pragma once

#include <QDialog>

class QPushButton;

/// The About window: the product's name and version in a framed panel, and an OK button
/// that is the default button and closes it. Shown modally.
class TfmAbout : public QDialog
{
    Q_OBJECT

public:
    /// Builds the window, centred on parent when shown.
    explicit TfmAbout(QWidget* parent = nullptr);

    /// The OK button.
    QPushButton* okButton() const { return OKButton; }

public slots:
    /// Closes the window.
    void OKButtonClick();

private:
    QPushButton* OKButton = nullptr;
};
