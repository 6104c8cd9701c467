#pragma once

#include <optional>
#include <string>

namespace lorvent {

// Where a source gets the password of an account: kept from before, or asked of the user.
class PasswordProvider {
public:
    virtual ~PasswordProvider() = default;
    // Empty when there is none and the user gives none.
    virtual std::optional<std::string> PasswordOf(const std::string& username) = 0;
    // The service refused the password PasswordOf gave for `username`, for `cause`: it is
    // not given again by itself.
    virtual void Refused(const std::string& username, const std::string& cause) = 0;
};

} // namespace lorvent
