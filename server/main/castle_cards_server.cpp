// castle-cards-server: the shared backend of the game, and its operator's commands.

#include "server/instance/command_line.h"
#include "server/operator/operator_commands.h"

#include <csignal>
#include <exception>
#include <iostream>

namespace {

// Serves until SIGINT or SIGTERM.
int Serve(const server::ServerSettings& settings) {
    // The signals have to be blocked before the instance exists, because a new thread inherits the
    // mask of the thread that makes it. Were one thread left open to them, SIGINT's default action
    // could end the process before sigwait saw the signal.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr); // every thread made from here on keeps them blocked
    server::ServerInstance instance(settings);
    std::cout << "castle-cards-server: serving " << (instance.Http().Secure() ? "https" : "http") << "://"
              << settings.http.address << ":" << instance.Port() << std::endl;
    int signal = 0;
    // The wait ends on the main thread in ordinary code, not in a signal handler, so returning
    // from here runs the instance's destructor normally.
    sigwait(&stops, &signal);
    std::cout << "castle-cards-server: stopping" << std::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = server::ParseCommandLine({argv + 1, argv + argc});
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "castle-cards-server: " << *problem << "\n" << server::Usage;
        return 2;
    }
    // A failed start and a failed operator command both end in the handler below with status 1,
    // which RunOperatorCommand also returns for a ban or unban that changes nothing.
    try {
        const auto& command = std::get<server::Command>(parsed);
        if (const auto* serve = std::get_if<server::ServeCommand>(&command)) {
            return Serve(serve->settings);
        }
        const auto& operation = std::get<server::OperatorCommand>(command);
        backend::PostgresStore store(operation.database);
        return server::RunOperatorCommand(store, operation.words, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "castle-cards-server: " << error.what() << "\n";
        return 1;
    }
}
