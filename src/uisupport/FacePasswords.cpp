#include "FacePasswords.h"

#include "FaceThread.h"

namespace lorvent {

// The questions capture the face's own passwords, never this object: a question may still be
// posted when the worker that asked it has given up and gone.

std::optional<std::string> FacePasswords::PasswordOf(const std::string& username) {
    std::optional<std::optional<std::string>> answer = AskOnThreadOf<std::optional<std::string>>(
        m_face, [&passwords = m_passwords, username] { return passwords.PasswordOf(username); },
        m_givenUp);
    return answer ? std::move(*answer) : std::nullopt;
}

void FacePasswords::Refused(const std::string& username, const std::string& cause) {
    // Waits until the face has forgotten the password: the next question must not be given it.
    (void)AskOnThreadOf<bool>(
        m_face,
        [&passwords = m_passwords, username, cause] {
            passwords.Refused(username, cause);
            return true;
        },
        m_givenUp);
}

} // namespace lorvent
