// The password asked on a terminal: the real lorvent-cli on a pseudo-terminal of its own, as a
// person at the keyboard drives it.
#include "CommandLineFixture.h"

#include <chrono>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

namespace fs = std::filesystem;

namespace lorvent::test {
namespace {

using namespace std::chrono_literals;

// lorvent-cli started in a session of its own, whose controlling terminal is a new
// pseudo-terminal with the usual settings (echo on, whole lines, Ctrl+C and Ctrl+D).
class TerminalSession {
public:
    TerminalSession(const QStringList& arguments, const QProcessEnvironment& environment) {
        std::vector<std::string> strings{LORVENT_CLI};
        for (const QString& argument : arguments)
            strings.push_back(argument.toStdString());
        std::vector<std::string> variables;
        for (const QString& variable : environment.toStringList())
            variables.push_back(variable.toStdString());
        std::vector<char*> argv = Pointers(strings);
        std::vector<char*> envp = Pointers(variables);
        if (::openpty(&m_master, &m_terminal, nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error("no pseudo-terminal");
        m_child = ::fork();
        if (m_child == 0) {
            ::close(m_master);
            if (::login_tty(m_terminal) == 0)
                ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }

    ~TerminalSession() {
        if (m_child > 0 && !m_status) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
        ::close(m_master);
        ::close(m_terminal);
    }

    // Reads what the program shows until `text` is among it; false when it does not come.
    bool WaitForText(const std::string& text) {
        const auto giveUpAt = std::chrono::steady_clock::now() + 20s;
        while (m_shown.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() >= giveUpAt)
                return false;
            // A program slow to start (under the sanitizers) shows nothing for a while.
            ReadShown(100);
        }
        return true;
    }

    void Type(const std::string& keys) {
        ASSERT_EQ(::write(m_master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    void Signal(int signal) { ::kill(m_child, signal); }

    // The program's exit status; -1 when it ended by a signal, or had not ended after 20 s
    // (it is killed then).
    int ExitStatus() {
        const auto giveUpAt = std::chrono::steady_clock::now() + 20s;
        int status = 0;
        while (::waitpid(m_child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= giveUpAt) {
                ::kill(m_child, SIGKILL);
                ::waitpid(m_child, &status, 0);
                break;
            }
            ReadShown(10);
        }
        while (ReadShown(0)) {
        }
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return *m_status;
    }

    bool Echoes() const {
        termios settings{};
        return ::tcgetattr(m_terminal, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
    }

    const std::string& Shown() const { return m_shown; }

private:
    static std::vector<char*> Pointers(std::vector<std::string>& strings) {
        std::vector<char*> pointers;
        for (std::string& string : strings)
            pointers.push_back(string.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    bool ReadShown(int milliseconds) {
        pollfd ready{m_master, POLLIN, 0};
        if (::poll(&ready, 1, milliseconds) != 1)
            return false;
        char bytes[4096];
        const ssize_t count = ::read(m_master, bytes, sizeof bytes);
        if (count <= 0)
            return false;
        m_shown.append(bytes, static_cast<std::size_t>(count));
        return true;
    }

    int m_master = -1;
    int m_terminal = -1;
    pid_t m_child = -1;
    std::optional<int> m_status;
    std::string m_shown;
};

class PasswordPromptTest : public CommandLineFixture {
protected:
    void SetUp() override {
        CommandLineFixture::SetUp();
        rest.AddAccount("alice", "secret");
        WriteSettings("Username=alice");
        Movie("Heat.1995.mkv", 101);
    }
};

// Only a whole line ended by Enter is a password. A stop at the prompt ends the program with
// the signal's status; every way out leaves the terminal echoing again, and the password never
// shows.
TEST_F(PasswordPromptTest, OnlyAWholeLineIsTakenAndTheEchoComesBackHoweverThePromptEnds) {
    const struct {
        const char* name;
        std::string keys; // typed at the prompt
        int signal;       // then sent, when not 0
        int status;
    } cases[] = {
        {"a whole line", "secret\n", 0, 0},
        {"a line cut short by the end of input", "secret\x04\x04", 0, 3},
        {"Ctrl+C", "secr\x03", 0, 130},
        {"SIGINT", "secr", SIGINT, 130},
        {"SIGTERM", "", SIGTERM, 143},
        {"SIGHUP", "", SIGHUP, 129},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        fs::remove(movies / "Heat.1995.srt");
        const std::size_t callsBefore = rest.ApiCalls().size();
        TerminalSession session({"-l", "en", "--config", Q(config), Q(movies)}, Environment({}));
        ASSERT_TRUE(session.WaitForText("The OpenSubtitles password of alice:")) << session.Shown();
        EXPECT_FALSE(session.Echoes());
        session.Type(test.keys);
        if (test.signal != 0)
            session.Signal(test.signal);
        EXPECT_EQ(session.ExitStatus(), test.status) << session.Shown();
        EXPECT_TRUE(session.Echoes()) << session.Shown();
        EXPECT_EQ(session.Shown().find("secr"), std::string::npos) << session.Shown();
        const bool loggedIn = rest.ApiCalls().size() > callsBefore;
        EXPECT_EQ(loggedIn, test.status == 0);
    }
}

} // namespace
} // namespace lorvent::test
