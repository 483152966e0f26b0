/*
 * Plays the game in a child process under a random monkey script, kills it with SIGKILL at a
 * varying moment, and checks that the folder it leaves can be played on. While the child plays,
 * the test polls the save file and expects the saved level never to fall. After each kill the same
 * folder is opened in this process, settled and killed again, so a round starts from what the
 * round before it left.
 */
#include "engine/assets/resources.hpp"
#include "playtests/soak/soak_playtest.hpp"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// The optimised driver, playing in a process of its own until this object goes.
class PlayingProcess final {
public:
    PlayingProcess(const TemporaryFolder& data, int seed) {
        data.Write("script", fmt::format("monkey {} 10000000", seed));
        const std::string program =
            Engine::Resources::FindShippedAssets().parent_path() / "build/bin/cinch-playtest";
        const std::string script = data.Path() / "script";
        const char* arguments[] = {program.c_str(),     "--quiet",      "--data-dir",
                                   data.Path().c_str(), script.c_str(), nullptr};
        if (posix_spawn(&_id, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ)) {
            throw std::runtime_error("Can't start " + program);
        }
    }
    PlayingProcess(const PlayingProcess&) = delete;

    ~PlayingProcess() {
        // SIGKILL gives the game no chance to tidy up. If it had already exited, the signal
        // changes nothing and the status below reports that exit instead. Waiting also means that
        // the child is gone before the test reads its folder.
        kill(_id, SIGKILL);
        int status = 0;
        waitpid(_id, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game ended by itself.";
    }

    bool IsRunning() const {
        siginfo_t ended{};
        // WNOWAIT leaves the child for the destructor to reap. While it still runs, WNOHANG
        // returns with si_pid at zero.
        waitid(P_PID, _id, &ended, WEXITED | WNOHANG | WNOWAIT);
        return ended.si_pid == 0;
    }

private:
    pid_t _id = 0;
};

class KillSoakPlaytest : public SoakPlaytest {
protected:
    /// What the file holds at any moment is what a kill at that moment would leave.
    void LookAtSave() {
        const int level = SavedLevelIndex();
        EXPECT_GE(level, reached);
        reached = level;
    }

    void WatchWhile(const std::function<bool()>& condition) {
        for (; condition(); std::this_thread::sleep_for(200us)) {
            LookAtSave();
        }
    }

    int reached = 0;
};

TEST_P(KillSoakPlaytest, NeverCostsTheSaveOrALevel) {
    remote = EverythingOn();
    Run("settle");
    Kill();

    for (const int round : ShareOf(ByForm(4, 200))) {
        SCOPED_TRACE(fmt::format("round {}", round));
        std::mt19937 random(round);
        {
            const PlayingProcess game(data, round);
            // However slow the machine, most kills fall into play and not into start-up.
            if (round % 3 != 0) {
                // Waits for the child to save a higher level than the round began with. A child
                // that ends early also stops the wait, and the destructor then reports it.
                WatchWhile([&, before = reached] { return reached == before && game.IsRunning(); });
            }
            // Adds up to 150 milliseconds, drawn from the round number, so a round repeats its
            // delay.
            const auto end = std::chrono::steady_clock::now() + random() % 150'000 * 1us;
            WatchWhile([&] { return std::chrono::steady_clock::now() < end; });
        }
        LookAtSave();
        Run("settle");
        LookAtSave();
        Kill();

        for (const std::filesystem::path& file : std::filesystem::directory_iterator(data.Path())) {
            EXPECT_THAT(file.extension().string(), testing::Not(testing::AnyOf(".damaged", ".tmp"))) << file;
        }
    }
    ExpectToAdvance();
}

INSTANTIATE_SOAK(KillSoakPlaytest, 1, 8);

} // namespace
