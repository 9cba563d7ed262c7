#pragma once

#include <streambuf>
#include <string>

namespace radarline {

// A stream buffer for the terminal that messages go to. Messages quote what the user gave (options,
// file names, script lines, player names), so each line is passed on with its control characters and
// broken UTF-8 escaped (printableText); the line breaks between messages stay.
class PrintableLines : public std::streambuf {
public:
    explicit PrintableLines(std::streambuf& target) : target_(target) {}
    PrintableLines(const PrintableLines&) = delete;
    PrintableLines& operator=(const PrintableLines&) = delete;
    ~PrintableLines() override { sync(); }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    enum class LineEnd { Break, None };
    bool passLine(LineEnd end);

    std::streambuf& target_;
    std::string line_;
};

} // namespace radarline
