#include "soak_run.h"

#include <signal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <thread>

namespace lusaflex::soak {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The user's CTRL stays down this long after the click, as a hand holds it.
constexpr auto kCtrlHeld = 200ms;
// Longer than any capture the program gets right: after this it has lost it.
constexpr auto kCaptureLimit = 3s;
// On the clipboard before each capture, which empties it.
constexpr std::string_view kBefore = "lusaflex-soak-antes";
// A slowed target runs this long at the start of every period.
constexpr auto kSlowRun = 5ms;
constexpr auto kSlowPeriod = 95ms;
// Fine enough for the latency's figures; the grab itself takes about as long.
constexpr auto kPollEvery = 2ms;

volatile std::sig_atomic_t interrupted = 0;

void Interrupt(int) { interrupted = 1; }

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string Trimmed(std::string text) {
    std::erase(text, '\r');
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n')) text.erase(0, 1);
    return text;
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * values.size()));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// Least-squares slope per sample.
double Slope(const std::vector<double>& values) {
    const double n = static_cast<double>(values.size());
    if (values.size() < 2) return 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double x = static_cast<double>(i);
        sx += x;
        sy += values[i];
        sxx += x * x;
        sxy += x * values[i];
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

bool HasConjugation(const dt::Image& pane) {
    return pane.Count({255, 0, 0}) >= 40 && pane.Count({0, 0, 255}) >= 40;
}

bool MostlyBlack(const dt::Image& pane) {
    return static_cast<std::size_t>(pane.Count({0, 0, 0})) * 10 >= pane.pixels.size() * 9;
}

// The middle of each of the last `count` lines of text of the target's page,
// and the left edge of the text. Ink is dark pixels left of x 270 on rows that
// are white page at x 280 (not a menu, a tool bar or a status bar; left of a
// scroll bar and of the main window); a row needs two, the caret alone is one.
// Lines are found by their pitch, not by the blank rows between them: an
// accent, the dot of an i or a descender may touch the next line.
struct TextLines {
    std::vector<int> middles;
    int left = 0;
};

TextLines FindTextLines(const dt::Image& window, std::size_t count) {
    const int pageColumn = std::min(window.width - 40, 280);
    std::vector<int> ink(static_cast<std::size_t>(window.height), 0);
    int left = window.width;
    for (int y = 0; y < window.height; ++y) {
        if (window.At(pageColumn, y) != dt::Rgb{255, 255, 255}) continue;
        int dark = 0, first = -1;
        for (int x = 0; x < pageColumn - 10; ++x) {
            const dt::Rgb c = window.At(x, y);
            if (c.r < 110 && c.g < 110 && c.b < 110) {
                ++dark;
                if (first < 0) first = x;
            }
        }
        if (dark >= 2) {
            ink[static_cast<std::size_t>(y)] = dark;
            left = std::min(left, first);
        }
    }
    const auto inked = [&](int y) { return y >= 0 && y < window.height && ink[y] > 0; };
    // The pitch: the shift at which the rows' ink, less its mean, correlates
    // best with itself (the smallest shift close to the best, not a multiple).
    double mean = 0;
    for (const int dark : ink) mean += dark;
    mean /= std::max(1, window.height);
    std::vector<double> score(41, 0);
    for (int shift = 10; shift <= 40; ++shift) {
        int pairs = 0;
        for (int y = 0; y + shift < window.height; ++y, ++pairs) {
            score[shift] += (ink[y] - mean) * (ink[y + shift] - mean);
        }
        score[shift] /= std::max(1, pairs);
    }
    const double best = *std::max_element(score.begin(), score.end());
    int pitch = 10;
    while (score[pitch] < best * 0.9) ++pitch;
    // The phase: the densest row of a line, the lines folded onto one.
    std::vector<int> folded(static_cast<std::size_t>(pitch), 0);
    for (int y = 0; y < window.height; ++y) folded[y % pitch] += ink[y];
    int phase = 0, densest = -1;
    for (int r = 0; r < pitch; ++r) {
        int around = 0;
        for (int d = -2; d <= 2; ++d) around += folded[(r + d + pitch) % pitch];
        if (around > densest) densest = around, phase = r;
    }
    TextLines lines;
    lines.left = left;
    for (int y = phase; y < window.height; y += pitch) {
        if (inked(y - 1) || inked(y) || inked(y + 1)) lines.middles.push_back(y);
    }
    if (lines.middles.size() > count) {
        lines.middles.erase(lines.middles.begin(),
                            lines.middles.end() - static_cast<std::ptrdiff_t>(count));
    }
    return lines;
}

// The target application slowed down from the click on, as an application
// on a busy machine is: for a while it runs a few milliseconds in every tenth
// of a second and is stopped (SIGSTOP) the rest, so it takes the input it is
// sent long after it was sent (the Windows end-to-end case's slow_down).
class Slowing {
  public:
    Slowing(pid_t pid, std::chrono::milliseconds length) : pid_(pid), length_(length) {}
    ~Slowing() { Set(false); }
    Slowing(const Slowing&) = delete;
    Slowing& operator=(const Slowing&) = delete;

    // since: the time from the click.
    void Tick(Clock::duration since) {
        if (length_.count() == 0) return;
        Set(since < length_ && since % kSlowPeriod >= kSlowRun);
    }

  private:
    void Set(bool stopped) {
        if (stopped != stopped_ && kill(pid_, stopped ? SIGSTOP : SIGCONT) == 0) stopped_ = stopped;
    }

    pid_t pid_;
    std::chrono::milliseconds length_;
    bool stopped_ = false;
};

struct Figures {
    int right = 0, wrong = 0, none = 0;
    std::vector<double> latencyMs;
    std::vector<double> residentKiB, handles;
    int returnsFromHidden = 0, staleReturns = 0, blackReturns = 0, hideFailed = 0;
    int windowMoved = 0;
    int strayMax = 0;
    std::vector<std::string> strayNames;
    std::vector<std::string> failures;
};

class Soak {
  public:
    Soak(Subject& subject, const std::vector<std::string>& words, const Options& options)
        : s_(subject), words_(words), options_(options) {}

    bool Run() {
        loadBefore_ = LoadAverage();
        const auto main = s_.mainWindow();
        if (!main) return Fail("the program's main window is not on the screen");
        main_ = *main;
        if (!FindWords()) return false;
        if (!TypeReferences()) return false;
        lastShown_ = references_.back();
        baseline_ = Candidates();
        baseline_.insert(main_.id);
        const auto started = Clock::now();
        for (int i = 0; i < options_.captures && !interrupted; ++i) Capture(i);
        const double minutes = std::chrono::duration<double>(Clock::now() - started).count() / 60;
        const std::string intact = TargetIntact();
        Report(minutes, intact);
        return true;
    }

  private:
    bool Fail(const std::string& why) {
        std::fprintf(stderr, "soak: %s: %s\n", s_.name.c_str(), why.c_str());
        const std::string file = Screenshot("soak-failed");
        if (!file.empty()) std::fprintf(stderr, "soak: the screen: %s\n", file.c_str());
        return false;
    }

    // The whole screen as NAME.png in the folder of screenshots, if there is one.
    std::string Screenshot(const std::string& name) {
        if (options_.shotsFolder.empty()) return "";
        std::filesystem::create_directories(options_.shotsFolder);
        const std::string file = options_.shotsFolder + "/" + name + ".png";
        dt::RunCommand({"import", "-window", "root", file}, s_.env);
        return file;
    }

    void Xdotool(const std::vector<std::string>& args) {
        std::vector<std::string> argv{"xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        dt::RunCommand(argv, s_.env);
    }

    std::string Clipboard() {
        // An empty clipboard is no error here.
        return dt::RunCommand({"sh", "-c", "timeout 5 xclip -o -selection clipboard 2>/dev/null"},
                              s_.env);
    }

    dt::Image Pane() {
        const WindowShape& shape = s_.shape;
        return s_.probe->Grab(main_.x + shape.paneX, main_.y + shape.paneY, shape.paneWidth,
                              shape.paneHeight);
    }

    void ClickInMain(dt::Point at) {
        Xdotool({"mousemove", std::to_string(main_.x + at.x), std::to_string(main_.y + at.y),
                 "click", "1"});
    }

    bool FindWords() {
        const auto target = s_.targetWindow();
        if (!target) return Fail("the target application's window is not on the screen");
        target_ = *target;
        const auto page = s_.probe->Grab(target_.x, target_.y, target_.width, target_.height);
        const TextLines lines = FindTextLines(page, words_.size());
        if (lines.middles.size() != words_.size()) {
            return Fail("the target shows " + std::to_string(lines.middles.size()) +
                        " lines of text, the soak's text has " + std::to_string(words_.size()));
        }
        for (const int middle : lines.middles) {
            points_.push_back({target_.x + lines.left + 10, target_.y + middle});
        }
        return true;
    }

    // The pane once it has stopped changing.
    dt::Image SettledPane() {
        dt::Image last = Pane();
        for (int i = 0; i < 30; ++i) {
            std::this_thread::sleep_for(150ms);
            dt::Image now = Pane();
            if (now.pixels == last.pixels) return now;
            last = std::move(now);
        }
        return last;
    }

    // xclip serves the text until another program takes the clipboard.
    void SetClipboard(const std::string& text) {
        std::erase_if(clipboardServers_, [](const auto& server) { return !server->Running(); });
        clipboardServers_.push_back(std::make_unique<dt::ChildProcess>(
            std::vector<std::string>{
                "sh", "-c",
                "printf %s \"$1\" | exec xclip -quiet -selection clipboard >/dev/null 2>&1", "sh",
                text},
            s_.env));
        dt::WaitUntil([&] { return Clipboard() == text; }, 3s);
    }

    // One picture a word: the pane after the word is put into the search entry.
    bool TypeReferences() {
        for (const std::string& word : words_) {
            const dt::Image before = Pane();
            // Pasted, not typed key by key: xdotool types a letter the keyboard
            // map lacks (á, ô) through a key it maps for a moment, which the
            // program may read before the change and so lose.
            SetClipboard(word);
            ClickInMain(s_.shape.entry);
            Xdotool({"key", "ctrl+a"});
            Xdotool({"key", "ctrl+v"});
            Xdotool({"key", "Return"});
            dt::WaitUntil([&] { return Pane().pixels != before.pixels; }, 5s);
            dt::Image pane = SettledPane();
            if (!HasConjugation(pane)) return Fail("typed \"" + word + "\" shows no conjugation");
            for (std::size_t k = 0; k < references_.size(); ++k) {
                if (references_[k].pixels == pane.pixels) {
                    return Fail("typed \"" + word + "\" shows the pane of \"" + words_[k] + "\"");
                }
            }
            references_.push_back(std::move(pane));
        }
        return true;
    }

    // Viewable windows with a name, and popups: what a stray one would be.
    std::set<unsigned long> Candidates() {
        std::set<unsigned long> ids;
        for (const dt::WindowInfo& w : s_.probe->Windows()) {
            if (w.viewable && (w.overrideRedirect || !w.resName.empty() || !w.title.empty())) {
                ids.insert(w.id);
            }
        }
        return ids;
    }

    void CheckStrays() {
        int count = 0;
        for (const dt::WindowInfo& w : s_.probe->Windows()) {
            if (!w.viewable || baseline_.contains(w.id)) continue;
            if (!w.overrideRedirect && w.resName.empty() && w.title.empty()) continue;
            if (w.overrideRedirect && w.width <= 2) continue;
            ++count;
            const std::string name = "\"" + w.resName + "\" \"" + w.title + "\" " +
                                     std::to_string(w.width) + "x" + std::to_string(w.height) +
                                     (w.overrideRedirect ? " popup" : "");
            if (std::find(figures_.strayNames.begin(), figures_.strayNames.end(), name) ==
                figures_.strayNames.end()) {
                figures_.strayNames.push_back(name);
            }
        }
        strayNow_ = count;
        figures_.strayMax = std::max(figures_.strayMax, count);
    }

    void Capture(int index) {
        ++made_;
        const std::size_t w = static_cast<std::size_t>(index) % words_.size();
        const std::string& word = words_[w];
        const dt::Image& wanted = references_[w];
        const bool shownBefore = s_.probe->Shown(main_.id);
        const dt::Image before = shownBefore ? Pane() : lastShown_;
        bool fromHidden = !shownBefore;
        if (options_.hideEveryOther && index % 2 == 1 && shownBefore) {
            ClickInMain(s_.shape.hideButton);
            if (dt::WaitUntil([&] { return !s_.probe->Shown(main_.id); }, 3s)) {
                fromHidden = true;
            } else {
                ++figures_.hideFailed;
            }
        }
        if (fromHidden) ++figures_.returnsFromHidden;

        if (options_.slowFor.count() > 0) {
            // The slowed target is in front, as for a user working there: a
            // plain click on its bare page below the text.
            Xdotool({"mousemove", std::to_string(points_.back().x),
                     std::to_string(points_.back().y + 60), "click", "1"});
            std::this_thread::sleep_for(300ms);
        }
        const dt::Point at = points_[w];
        Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y)});
        std::this_thread::sleep_for(60ms);
        Xdotool({"keydown", "ctrl"});
        std::this_thread::sleep_for(80ms);

        // Another program's text on the clipboard: the capture empties it.
        SetClipboard(std::string(kBefore));
        Slowing slowing(s_.targetPid, options_.slowFor);
        const auto t0 = Clock::now();
        Xdotool({"click", "3"});
        std::unique_ptr<dt::ChildProcess> ctrlUp;
        bool right = false, stale = false, black = false, shownAfter = false;
        dt::Image last;
        const auto limit = t0 + kCaptureLimit + options_.slowFor;
        while (Clock::now() < limit) {
            const auto now = Clock::now();
            slowing.Tick(now - t0);
            if (!ctrlUp && now - t0 >= kCtrlHeld) {
                ctrlUp = std::make_unique<dt::ChildProcess>(
                    std::vector<std::string>{"xdotool", "keyup", "ctrl"}, s_.env);
            }
            if (s_.probe->Shown(main_.id)) {
                shownAfter = true;
                last = Pane();
                if (last.pixels == wanted.pixels) {
                    figures_.latencyMs.push_back(Ms(now - t0));
                    right = true;
                    break;
                }
                if (fromHidden && last.pixels == before.pixels) stale = true;
                if (fromHidden && MostlyBlack(last)) black = true;
            }
            std::this_thread::sleep_for(kPollEvery);
        }
        // The target runs again before anyone asks it for the clipboard.
        slowing.Tick(options_.slowFor);
        if (!ctrlUp) {
            std::this_thread::sleep_for(t0 + kCtrlHeld - Clock::now());
            ctrlUp = std::make_unique<dt::ChildProcess>(
                std::vector<std::string>{"xdotool", "keyup", "ctrl"}, s_.env);
        }
        ctrlUp->WaitExit(5s);
        if (stale) ++figures_.staleReturns;
        if (black) ++figures_.blackReturns;

        std::string copied = Trimmed(Clipboard());
        const bool untouched = copied == kBefore;
        if (untouched) copied.clear();
        std::string verdict;
        if (right && copied == word) {
            ++figures_.right;
        } else if ((right && copied != word) || (!copied.empty() && copied != word) ||
                   (shownAfter && last.pixels != before.pixels)) {
            ++figures_.wrong;
            verdict = "wrong";
        } else {
            ++figures_.none;
            verdict = "none";
        }
        if (!verdict.empty()) {
            const std::string pane = right                          ? "the word's pane"
                                     : !shownAfter                  ? "the window never shown"
                                     : last.pixels == before.pixels ? "the pane unchanged"
                                     : HasConjugation(last)         ? "another conjugation"
                                                                    : "another picture";
            std::string line = "capture " + std::to_string(index + 1) + " \"" + word +
                               "\": " + verdict + ", " + pane + ", clipboard " +
                               (untouched ? "still the soak's text" : "\"" + copied + "\"");
            const std::string shot = Screenshot("capture-" + std::to_string(index + 1));
            if (!shot.empty()) line += " (" + shot + ")";
            figures_.failures.push_back(line);
            std::fprintf(stderr, "soak: %s\n", line.c_str());
        }
        if (shownAfter) lastShown_ = last;

        figures_.residentKiB.push_back(static_cast<double>(dt::ResidentKiB(s_.programPid)));
        figures_.handles.push_back(static_cast<double>(dt::OpenDescriptors(s_.programPid)));
        CheckStrays();
        PutWindowBack();
        if ((index + 1) % 50 == 0) {
            std::fprintf(stderr, "soak: %d captures, %d right\n", index + 1, figures_.right);
        }
        std::this_thread::sleep_for(100ms);
    }

    // A press on the title strip (a missed hide button) begins a drag, and the
    // window follows the pointer to the next word: counted, and put back where
    // the pane is looked for.
    void PutWindowBack() {
        const auto now = s_.mainWindow();
        if (!now || (now->x == main_.x && now->y == main_.y)) return;
        ++figures_.windowMoved;
        Xdotool({"windowmove", std::to_string(now->id), std::to_string(main_.x),
                 std::to_string(main_.y)});
        dt::WaitUntil(
            [&] {
                const auto back = s_.mainWindow();
                return back && back->x == main_.x && back->y == main_.y;
            },
            3s);
        // Where it is now, put back or not: the pane is looked for there.
        if (const auto back = s_.mainWindow()) main_ = *back;
    }

    // A plain click in the text, everything selected and copied: the text as
    // the target holds it now.
    std::string TargetIntact() {
        const auto target = s_.targetWindow();
        if (!target) return "no: the target's window is gone";
        const bool marked = target->title.starts_with("*");
        SetClipboard(std::string(kBefore));
        Xdotool({"mousemove", std::to_string(points_[0].x), std::to_string(points_[0].y), "click",
                 "1"});
        std::this_thread::sleep_for(200ms);
        Xdotool({"key", "ctrl+a"});
        std::this_thread::sleep_for(100ms);
        Xdotool({"key", "ctrl+c"});
        std::string text;
        dt::WaitUntil([&] { return (text = Clipboard()).size() > 100; }, 3s);
        std::string now = Trimmed(text), wanted = Trimmed(SoakText(words_));
        if (now == kBefore) return "unknown: the target copied nothing when asked for its text";
        if (now != wanted) {
            return "no: the text is now \"" + now.substr(0, 120) + "...\"";
        }
        return marked ? "no: the title marks it changed" : "yes (same text, not marked changed)";
    }

    static std::string Row(const char* label, const std::vector<double>& values, const char* unit) {
        if (values.empty()) return std::string(label) + ": none sampled";
        const std::size_t tail = std::min<std::size_t>(values.size(), 200);
        const std::vector<double> last(values.end() - static_cast<std::ptrdiff_t>(tail),
                                       values.end());
        char line[256];
        std::snprintf(
            line, sizeof line,
            "%s: first %.0f, last %.0f, slope over the last %zu %+.2f %s per 100 captures", label,
            values.front(), values.back(), tail, Slope(last) * 100, unit);
        return line;
    }

    void Report(double minutes, const std::string& intact) {
        const Figures& f = figures_;
        std::printf("soak: %s\n", s_.name.c_str());
        std::printf("captures: %d in %.1f min%s\n", made_, minutes,
                    interrupted ? " (interrupted)" : "");
        if (options_.slowFor.count() > 0) {
            std::printf(
                "target in front before each capture (a click on its page), then slowed for "
                "%lld ms from the click: it runs %lld ms in every %lld (SIGSTOP/SIGCONT)\n",
                static_cast<long long>(options_.slowFor.count()),
                static_cast<long long>(kSlowRun.count()),
                static_cast<long long>(kSlowPeriod.count()));
        }
        std::printf("right %d, wrong %d, none %d\n", f.right, f.wrong, f.none);
        std::printf(
            "click to the right conjugation on the screen: median %.0f ms, p95 %.0f ms, max %.0f "
            "ms (%zu right captures; polled every %lld ms)\n",
            Percentile(f.latencyMs, 0.5), Percentile(f.latencyMs, 0.95),
            f.latencyMs.empty() ? 0.0 : *std::max_element(f.latencyMs.begin(), f.latencyMs.end()),
            f.latencyMs.size(), static_cast<long long>(kPollEvery.count()));
        std::printf(
            "returns from hidden: %d; the previous pane seen first: %d; a black pane seen first: "
            "%d; hide button failed: %d; window moved (and put back): %d\n",
            f.returnsFromHidden, f.staleReturns, f.blackReturns, f.hideFailed, f.windowMoved);
        std::printf("%s\n", Row("resident memory (VmRSS, KiB)", f.residentKiB, "KiB").c_str());
        std::printf("%s\n",
                    Row(("handles (" + s_.handlesName + ")").c_str(), f.handles, "").c_str());
        std::printf("stray windows or menus: at most %d at once, %d at the end%s\n", f.strayMax,
                    strayNow_, f.strayNames.empty() ? "" : ":");
        for (const std::string& name : f.strayNames) std::printf("  %s\n", name.c_str());
        std::printf("target's text intact: %s\n", intact.c_str());
        std::printf("load average: before %s, after %s\n", loadBefore_.c_str(),
                    LoadAverage().c_str());
        if (!f.failures.empty()) std::printf("captures not right:\n");
        for (const std::string& line : f.failures) std::printf("  %s\n", line.c_str());
        std::fflush(stdout);
    }

    Subject& s_;
    const std::vector<std::string>& words_;
    const Options& options_;
    dt::WindowInfo main_, target_;
    std::vector<dt::Point> points_;
    std::vector<dt::Image> references_;
    std::set<unsigned long> baseline_;
    std::vector<std::unique_ptr<dt::ChildProcess>> clipboardServers_;
    dt::Image lastShown_;
    int strayNow_ = 0;
    int made_ = 0;
    Figures figures_;
    std::string loadBefore_;
};

}  // namespace

std::vector<std::string> SoakWords(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        line = Trimmed(line);
        if (!line.empty() && line[0] != '#') words.push_back(line);
    }
    if (words.empty()) throw std::runtime_error(file + " holds no words");
    return words;
}

std::string SoakText(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += word + " " + word + "\n";
    return text;
}

void EndOnSignals() {
    std::signal(SIGINT, Interrupt);
    std::signal(SIGTERM, Interrupt);
}

bool RunSoak(Subject& subject, const std::vector<std::string>& words, const Options& options) {
    return Soak(subject, words, options).Run();
}

}  // namespace lusaflex::soak
