#pragma once
// The lotteries: every draw decided here from the role's random sequence, in SQLite.
// - Egg machines (205001): the activities of types 30 to 34 while open in the activity schedule,
//   the one-draw price their param1, their reward entries drawn by weight; a one-draw of the pet
//   egg is free once a day of --time-zone-seconds (game value 1 counts the free draws used today),
//   otherwise one or ten prices in lottery egg points. Each draw picks an entry by weight and a luck number 1-25;
//   the points, the things and the card's marks change in one transaction or not at all (storage
//   full, points short: refused whole, logged, unanswered). 205002 answers with the things.
// - The rune machine's entries are rune capsules (thing 4 or 10, the capsule row first): a drawn
//   capsule gives a rune of a rune row of its set, slot, star and rarity into the rune bag in the
//   draw's transaction (a full bag refuses the whole draw); the answer names the rune by its type,
//   star, position and rarity, and the bag push follows the commit.
// - Conversions: diamonds into egg points (205003, at "DiamondConvertLotteryEggPoint" diamonds a
//   point) and every held lottery token into diamonds (205005, "LotteryToken_Convert_Diamond").
// - The line card: 25 numbers placed at random when first needed and twelve line rewards drawn by
//   the table's weights; a luck number marks the cell holding it. Reset (149003) redraws the
//   uncollected rewards, move (149005) reshuffles the numbers keeping the cells' marks (refused at
//   11 marks), collect (149007) grants a complete line once. 149000 goes out on entry and after
//   every change.
#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerActivities;
class ServerCurrency;
class ServerItems;
class ServerPets;
class ServerRunes;

void RegisterLotteryFeature(ServerContext& ctx, ServerActivities& activities, ServerPets& pets, ServerItems& items,
                            ServerCurrency& currency, ServerRunes& runes, RewardGrants& grants);
