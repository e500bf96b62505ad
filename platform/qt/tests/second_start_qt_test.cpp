// The command line a start is given, and its request carried to the running
// instance over the second start's socket.
#include "platform/qt/second_start_qt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <thread>
#include <vector>

namespace lusaflex::platform::qt {
namespace {

// Arguments after the program's name are read. '--menu' followed by '--consulta-selecao' gives
// LookUpSelection. Matching is case-sensitive, so '--MENU' is an unknown option even after a valid
// one.
TEST(CommandLine, OurOptionsNameTheirRequestAndAnythingElseIsAnError) {
    struct Row {
        QStringList arguments;
        SecondStartRequest request;
        std::string error;
    };
    const Row rows[] = {
        {{}, SecondStartRequest::Show, ""},
        {{"--menu"}, SecondStartRequest::Menu, ""},
        {{"--consulta-selecao"}, SecondStartRequest::LookUpSelection, ""},
        {{"--lookup-selection"}, SecondStartRequest::LookUpSelection, ""},
        {{"--menu", "--consulta-selecao"}, SecondStartRequest::LookUpSelection, ""},
        {{"--consulta"}, SecondStartRequest::Show, "opção desconhecida: --consulta"},
        {{"-x"}, SecondStartRequest::Show, "opção desconhecida: -x"},
        {{"--menu", "--MENU"}, SecondStartRequest::Show, "opção desconhecida: --MENU"},
        {{"fazer"}, SecondStartRequest::Show, "argumento não esperado: fazer"},
        {{"ação"}, SecondStartRequest::Show, "argumento não esperado: ação"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const CommandLine line = ParseCommandLine(QStringList{"lusaflex"} + row.arguments);
        // Errors are checked by prefix: the message starts with the reason and the argument and
        // must then list the valid options.
        if (row.error.empty()) {
            EXPECT_EQ(line.error, "");
            EXPECT_EQ(line.request, row.request);
        } else {
            EXPECT_TRUE(line.error.starts_with(row.error)) << line.error;
            EXPECT_NE(line.error.find("--consulta-selecao"), std::string::npos)
                << "the message names the options there are";
        }
    }
}

TEST(SecondStartQt, EachRequestReachesTheRunningInstanceInOrder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The socket path comes from a lock path inside the temporary folder, so the test shares no
    // location with a running program.
    const QString path = SecondStartQt::PathForLock(dir.filePath("lusaflex.lock"));
    SecondStartQt running(path);
    std::vector<SecondStartRequest> heard;
    // heard is filled only while this thread processes events in the loop below.
    running.Listen([&](SecondStartRequest request) { heard.push_back(request); });

    const std::vector<SecondStartRequest> sent = {
        SecondStartRequest::LookUpSelection, SecondStartRequest::Show, SecondStartRequest::Menu};
    // The second start blocks on the socket: it runs beside the running one's loop.
    std::thread second([&] {
        const SecondStartQt start(path);
        for (const SecondStartRequest request : sent) EXPECT_TRUE(start.Tell(request));
    });
    QElapsedTimer waited;
    waited.start();
    // Events are processed in 20 ms slices until all three requests arrive or five seconds pass.
    // Each Tell waits for its request to be taken, so the server must be serviced in the meantime.
    while (heard.size() < sent.size() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The thread is joined only after the loop, since its Tell calls depend on the loop above to
    // answer them.
    second.join();
    // Three separate Tells must arrive in the order they were sent.
    EXPECT_EQ(heard, sent);
}

}  // namespace
}  // namespace lusaflex::platform::qt
