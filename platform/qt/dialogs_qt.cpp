#include "platform/qt/dialogs_qt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace lusaflex::platform::qt {
namespace {
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

std::int16_t DialogsQt::MsgBox(std::string_view prompt, std::int16_t buttons,
                               std::string_view title) {
    // Yes/No questions (vbYesNo) and notices (vbOKOnly): no icon, Yes the default.
    QString text = FromUtf8(prompt);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::NoIcon, FromUtf8(title), text);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (buttons == vbOKOnly) {
        box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        box.exec();
        return vbOK;
    }
    QPushButton* yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? vbYes : vbNo;
}

void DialogsQt::Beep() { QApplication::beep(); }

}  // namespace lusaflex::platform::qt
