#pragma once

#include "core/notes/messages.h"

namespace tavirel {

struct Services;

// What the notes' storage and autosave have to say, through the program's boxes, its one
// error box and the tray's notifications.
class ServiceMessages final : public Messages
{
public:
    explicit ServiceMessages(Services &services) : m_services(services) {}
    void showMessage(const QString &text) override;
    Answer askYesNo(const QString &text) override;
    void showError(const QString &message) override;
    // A desktop notification where one can show, else a box.
    void notify(const QString &text) override;

private:
    Services &m_services;
};

} // namespace tavirel
