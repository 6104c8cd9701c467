#pragma once

#include "sources/PasswordProvider.h"

#include <QObject>
#include <functional>

namespace lorvent {

// The passwords of a face, for work on another thread: every question goes to `passwords` on
// the thread of `face` (where the keyring is read and the user asked), and the worker waits
// for the answer. A worker whose face gives up gets no password.
class FacePasswords : public PasswordProvider {
public:
    FacePasswords(PasswordProvider& passwords, QObject& face, std::function<bool()> givenUp)
        : m_passwords(passwords), m_face(face), m_givenUp(std::move(givenUp)) {}

    std::optional<std::string> PasswordOf(const std::string& username) override;
    void Refused(const std::string& username, const std::string& cause) override;

private:
    PasswordProvider& m_passwords;
    QObject& m_face;
    std::function<bool()> m_givenUp;
};

} // namespace lorvent
