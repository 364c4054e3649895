#pragma once
// The guild's answers to the rest of the client, through the guild script's accessors: the
// player's guild name and membership, the common store's guild questions, and the guild host's
// natives for every new script domain. A repeated call changes nothing.
void InstallGuildPorts();
