#pragma once

namespace radarline {

// What fighting a lost level again costs, in money: a third of the money, cut down to whole thousands,
// and never less than 1000. So 1000 below 6000, 2000 from 6000, 3000 from 9000, and so on.
//
// Money comes from the game state and so from save files; a value too big for an int, or not a number
// at all, must still give a price rather than an undefined conversion: the price is then the largest
// whole thousands an int holds, or 1000 for not-a-number.
int continuePrice(float money);

} // namespace radarline
