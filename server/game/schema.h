#pragma once

namespace server {

/// Everything that the game server keeps, sessions aside. Instants are UTC seconds.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
    id          INTEGER PRIMARY KEY,
    identifier  TEXT UNIQUE,                -- NULL for a resident, whom nobody can log in as
    channel     TEXT NOT NULL DEFAULT '',
    banned      INTEGER NOT NULL DEFAULT 0,
    last_active INTEGER NOT NULL DEFAULT 0,
    gift_day    INTEGER NOT NULL DEFAULT 0, -- the day of the gift lists that the game last got
    has_profile INTEGER NOT NULL DEFAULT 0, -- until then, name and stage follow the save
    name        TEXT NOT NULL,
    avatar      INTEGER NOT NULL DEFAULT 1,
    stage       INTEGER NOT NULL DEFAULT 1,
    power       INTEGER NOT NULL DEFAULT 0,
    cards       TEXT NOT NULL DEFAULT '',
    pvp_power   INTEGER NOT NULL DEFAULT 0,
    pvp_cards   TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS saves (player INTEGER, key TEXT, value TEXT, PRIMARY KEY (player, key));
CREATE TABLE IF NOT EXISTS events (player INTEGER, type TEXT, UNIQUE (player, type));

CREATE TABLE IF NOT EXISTS mails (
    player INTEGER, id INTEGER, template INTEGER, sent INTEGER, expires INTEGER,
    status INTEGER NOT NULL DEFAULT 0, params TEXT,
    PRIMARY KEY (player, id)
);

-- A friendship is two rows, one from each side.
CREATE TABLE IF NOT EXISTS friends (player INTEGER, other INTEGER, UNIQUE (player, other));
CREATE TABLE IF NOT EXISTS requests (player INTEGER, sender INTEGER, UNIQUE (player, sender));
CREATE TABLE IF NOT EXISTS blocks (player INTEGER, other INTEGER, UNIQUE (player, other));
CREATE TABLE IF NOT EXISTS invitations (
    position INTEGER PRIMARY KEY, invitee INTEGER UNIQUE, inviter INTEGER
);
CREATE INDEX IF NOT EXISTS invitations_by_inviter ON invitations (inviter);
-- Newcomers whom an invitation brought, until they have played enough for it to count.
CREATE TABLE IF NOT EXISTS pending_invitations (invitee INTEGER PRIMARY KEY, inviter INTEGER);
CREATE INDEX IF NOT EXISTS pending_invitations_by_inviter ON pending_invitations (inviter);
-- Newcomers who have played enough, in the order that they did, until a day has room for them.
CREATE TABLE IF NOT EXISTS due_invitations (
    position INTEGER PRIMARY KEY, invitee INTEGER UNIQUE, inviter INTEGER
);
CREATE INDEX IF NOT EXISTS due_invitations_by_inviter ON due_invitations (inviter);
-- How many invitations counted for an inviter on a UTC day.
CREATE TABLE IF NOT EXISTS invitation_days (
    inviter INTEGER, day INTEGER, counted INTEGER, PRIMARY KEY (inviter, day)
);
CREATE TABLE IF NOT EXISTS gifts (
    day INTEGER, receiver INTEGER, sender INTEGER, collected INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (day, receiver, sender)
);

CREATE TABLE IF NOT EXISTS arena (player INTEGER PRIMARY KEY, season INTEGER, score INTEGER);
CREATE INDEX IF NOT EXISTS arena_by_score ON arena (season, score DESC);
-- Placement fights counted, over all seasons: a win counts one and a loss all three, so that a
-- placement lasts no more fights than the game's.
CREATE TABLE IF NOT EXISTS placements (player INTEGER PRIMARY KEY, won INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS fights (
    id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER, season INTEGER, report TEXT,
    attacker INTEGER, attacker_score INTEGER, attacker_change INTEGER,
    defender INTEGER, defender_score INTEGER, defender_change INTEGER,
    revenged INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS fights_by_attacker ON fights (attacker);
CREATE INDEX IF NOT EXISTS fights_by_defender ON fights (defender);
-- The opponents of a player's latest list, each to be fought once: players by id, and robots as
-- opponent 0 at the score that the server gave them.
CREATE TABLE IF NOT EXISTS offers (
    player INTEGER, season INTEGER, opponent INTEGER, score INTEGER, made INTEGER
);
CREATE INDEX IF NOT EXISTS offers_by_player ON offers (player);
-- How often a player's attacks from a list beat each defender on a UTC day, that day's only.
CREATE TABLE IF NOT EXISTS beaten (
    player INTEGER, victim INTEGER, day INTEGER, wins INTEGER NOT NULL,
    PRIMARY KEY (player, victim)
);

-- The accounts that each address made in the last hour.
CREATE TABLE IF NOT EXISTS new_accounts (address TEXT, time INTEGER);
CREATE INDEX IF NOT EXISTS new_accounts_by_address ON new_accounts (address);
CREATE INDEX IF NOT EXISTS new_accounts_by_time ON new_accounts (time);

CREATE TABLE IF NOT EXISTS boards (
    board TEXT, player INTEGER, score REAL, PRIMARY KEY (board, player)
);
)sql";

}  // namespace server
