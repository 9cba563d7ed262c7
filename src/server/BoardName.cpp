/*
 * Translates between a board's name in the API and its kind with the day or week it covers.
 * Parsing leaves the check of the day or week to the calendar functions, so a parsed board names a
 * real one.
 */
#include "server/BoardName.h"

#include "server/CalendarDate.h"

namespace radarline::server {

std::optional<BoardName> BoardName::parse(std::string_view text) {
    BoardName board;
    if (text == "campaign") {
        board.kind = Kind::Campaign;
        return board;
    }
    if (text.starts_with("daily/")) {
        const auto day = parseDayNumber(text.substr(6));
        if (!day) {
            return std::nullopt;
        }
        board.kind = Kind::Daily;
        board.day = *day;
        return board;
    }
    if (text.starts_with("weekly/")) {
        const std::string_view week = text.substr(7);
        if (!isoWeekMonday(week)) {
            return std::nullopt;
        }
        board.kind = Kind::Weekly;
        // Copied, because the view refers to the caller's text.
        board.week = std::string(week);
        return board;
    }
    return std::nullopt;
}

std::string BoardName::text() const {
    switch (kind) {
    case Kind::Daily:
        // Leading zeros do not survive: "daily/0011000" parses to day 11000 and reads back as
        // "daily/11000".
        return "daily/" + std::to_string(day);
    case Kind::Weekly:
        return "weekly/" + week;
    case Kind::Campaign:
        break;
    }
    return "campaign";
}

} // namespace radarline::server
