/*
 * Holds the text of four note topics as constant arrays of pages and hands each out as a pointer
 * and a page count. Nothing is printed here: a caller walks the pages from index 0 up to count,
 * putting out the blank runs, the text and then the pause prompt of each. The arrays sit in an
 * unnamed namespace, so the four functions at the end are the way in from other files. No call
 * changes any state, so the functions can be called in any order.
 */
#include <iterator>

#include "space_warfare/information_notes_pages.h"

namespace space_warfare {

namespace {

// The introductory notes and the notes on kinetic weapons, missiles and coilguns.

const NotePage general_list[] = {
    {
        "          This program and its companion, Veyrant, model the basic \n"
        "     parameters of space warfare and the possible tactical characteristics \n"
        "     of warships and their weapons. The setting is normal space, with \n"
        "     ships driven by reaction engines and weapons that work on known \n"
        "     theoretical principles, though their engineering is speculative. \n\n"
        "          Velocity and energy are treated in Newtonian terms. Results are \n"
        "     fairly valid up to about half the speed of light (c = 300,000 km/sec, \n"
        "     or 186,000 miles/sec) and break down above that. There is no \n"
        "     relativity analysis or checking, so results faster than light may \n"
        "     appear: they are meaningless. Faster-than-light travel is not \n"
        "     considered at all. \n\n"
        "          Power units: one gigawatt (1000 megawatts) is roughly the output \n"
        "     of an electric utility power station; ten terawatts (10,000 \n"
        "     gigawatts) is roughly the electrical output of present-day Earth. \n"
        "     Higher power levels work in the program, but print with a great many \n"
        "     digits. \n\n",
        "Type any character to continue: ",
    },
    {
        "          The program models no particular game system or fiction \n"
        "     scenario. Its author is neither a physicist nor an engineer, and \n"
        "     subtler matters of physics and engineering, such as the disposal of \n"
        "     waste heat, are ignored. \n\n"
        "          For users of Halvern: this program gives general design \n"
        "     parameters, not a detailed account of weapons or of their layout in a \n"
        "     ship. \n\n"
        "          The program cannot save its data to a file, and it and Veyrant \n"
        "     are two separate programs. Screen output can be copied to a file \n"
        "     under Windows 98. \n\n",
        "type any character to continue: ",
    },
    {
        "          Thanks are due to the many writers and designers whose ideas \n"
        "     about warfare in space inspired this software. Comments, suggestions \n"
        "     and corrections are welcome; please send them to: \n"
        "               the issue tracker of the project that keeps this program \n\n\n"
        "          A hint: the main menu offers the design simulations; its entry \n"
        "     'Information notes' leads to a second menu of explanatory notes. \n\n",
        "Type any character to proceed: ",
    },
};

// The print order is the array order, and the third page opens by continuing the bursting-layer
// defence of the second. With the text alone given, pause and blank_screens keep their NotePage
// defaults, and the tests expect the default pause here. The figures hang together: 1 kg at 1000
// km/sec carries half of 1 kg times (1,000,000 m/sec) squared, or 5 x 10^11 joules, and a kiloton
// of TNT is about 4.2 x 10^12 joules, which gives the 1/8 kiloton quoted.
const NotePage kinetic_weapon_list[] = {
    {
        "          A kinetic warhead does its damage by the energy of its impact, \n"
        "     at velocities of tens, hundreds or thousands of km/sec. Momentum is \n"
        "     secondary: 1 kg at 1000 km/sec carries about the momentum of a \n"
        "     16-inch shell, but over 1400 times its kinetic energy, about 1/8 \n"
        "     kiloton of TNT. \n\n"
        "          At such energies every hit is a magazine hit. A carton of skim \n"
        "     milk is as deadly as a depleted-uranium shell, and near 10,000 km/sec \n"
        "     it is as deadly as a nuclear warhead. Above about 10 km/sec the \n"
        "     impactor and the material it strikes vaporise and explode, so kinetic \n"
        "     warheads are rated by their TNT equivalent. \n\n",
    },
    {
        "          Defence: armour cannot reject such an impactor the way \n"
        "     battleship armour rejected shells, since the impactor explodes at the \n"
        "     point of impact. Thick armour can still stop a 'small caliber' \n"
        "     impactor if the crater and the zone of shattering and buckling behind \n"
        "     it do not reach through, but failing armour adds to the explosion, \n"
        "     and nothing protects against impactors near the kiloton range. \n\n"
        "          The alternative comes from battleship-era torpedo defence: a \n"
        "     thin outer bursting plate to explode impactors before they reach the \n"
        "     main hull, and a void behind it to limit the shock wave. The fireball \n"
        "     keeps much of the impactor's motion and sprays the layer behind the \n"
        "     void, but the pre-explosion spreads the impact and helps the inner \n"
        "     layer hold. The armor protection function tests this in detail. \n\n",
    },
    {
        "          A bursting layer defends even better against beams, which carry \n"
        "     no momentum, so that their explosion spreads equally in all \n"
        "     directions. \n\n"
        "          Tactical geometry: an impactor fired at an approaching ship hits \n"
        "     with its own and the ship's motion combined; one fired across the \n"
        "     target's track gains an intermediate amount; one fired at a receding \n"
        "     ship loses energy. This matters when ship speeds are comparable to \n"
        "     impactor speeds. \n\n"
        "          Coilgun energies are computed relative to the launching ship. \n"
        "     Missile energies use the relative motion of target and ship and give \n"
        "     the actual impact energy, so the missile function can correct a \n"
        "     coilgun's impact energy for a given geometry. \n\n",
    },
};

// Adjacent quoted pieces join into one string, so a comma between them would end the text early
// and turn the next piece into the pause prompt. The tests want ten spaces at the start of a page
// and at least five on its other lines unless they are empty. The cloud figure works out like
// this: at 100 meters/sec, a burst 10 seconds before impact puts fragments up to 1000 metres from
// the path.
const NotePage kinetic_missile_list[] = {
    {
        "          Kinetic-kill missiles need no separate warhead: the missile \n"
        "     itself, with its power plant, fuel supply and guidance package, is \n"
        "     the impactor. Only at the low end, a few km/sec, would a dense \n"
        "     warhead slug add much, and even then the mass may be better spent on \n"
        "     propulsion and fuel. \n\n"
        "          There are two types: single-unit impactors, and shrapnel \n"
        "     missiles that break up into a cloud of smaller impactors, each \n"
        "     keeping the missile's relative impact velocity. An intermediate type \n"
        "     is a 'MIRV' missile that carries smaller impactor missiles with \n"
        "     terminal guidance and propulsion of their own. \n\n",
    },
    {
        "          Fragmentation missiles spread their fragments over a large \n"
        "     cross-section, which raises the chance of a damaging hit and defeats \n"
        "     evasion and countermeasures. A fast missile can burst thousands of \n"
        "     kilometres from its target and leave hundreds of impactors for \n"
        "     counterfire to deal with, while a nuclear warhead must come within a \n"
        "     few kilometres of a target with adequate radiation shielding. \n\n"
        "          In the model the fragment cloud expands at 10-100 meters/sec \n"
        "     relative to the missile's path before detonation. A small chemical \n"
        "     bursting charge, or an engine made to overload, could produce that. \n\n",
    },
};

// The numbers on the second page belong together, so change them as a set. One millimetre per
// microsecond is 0.001 m in 0.000001 sec, or 1000 m/sec, hence the equality with km/sec. The two
// examples at 1000 gigawatts fit a cube-root rule: a microgram is a billionth of a kilogram, the
// cube root of a billion is 1000, and 1000 times 31 km/sec is 31,000 km/sec. That is about a tenth
// of the speed of light, where the introductory notes still call Newtonian results fairly valid.
const NotePage coilgun_list[] = {
    {
        "          Coilguns and their kindred, railguns, are linear electric motors \n"
        "     able to drive projectiles to very high velocities. \n\n"
        "          In pulsed mode the gun takes a burst of power for each shot, \n"
        "     with a longer interval for reloading, recharging or shedding waste \n"
        "     heat; in continuous mode it takes steady power, and a fresh \n"
        "     projectile is fed in as each one leaves the 'muzzle'. \n\n"
        "          Pulsed mode suits a self-contained power source such as a \n"
        "     pulsed-fusion reactor, continuous mode a gun on external power; \n"
        "     pulsed mode can also simulate 20th century naval guns. Pulsed guns \n"
        "     might form the main battery and continuous guns a high-rate defensive \n"
        "     secondary battery, though feeding ammunition at such rates is hard; a \n"
        "     multi-barrel weapon that powers several pulsed guns in turn may be \n"
        "     more practical. \n\n",
    },
    {
        "          The model: accelerator 'rings' at one-millimetre intervals. \n"
        "     Velocities are in millimetres per microsecond, which equal km/sec; \n"
        "     kinetic energy is given in joules and in pounds or kilotons of TNT. A \n"
        "     gun of 1000 gigawatts peak power fires a 1-kilogram slug at 31 \n"
        "     km/sec, or a 1-microgram speck at 31,000 km/sec. \n\n"
        "          Accelerations reach hundreds of millions or billions of gees for \n"
        "     guns a few metres long firing at about 100 km/sec. Whether any object \n"
        "     survives them is uncertain, but the highest accelerations occur in \n"
        "     the first few millimetres, and limiting them to 100 million gees \n"
        "     would add only a few centimetres to the gun. \n\n",
    },
};

}  // namespace

// The views refer to string literals and the pointer to a static array, so the result stays valid
// for the life of the program and the caller frees nothing. Each call returns the same address,
// which the tests use to tell this topic, with its own pause prompts, from the others.
NoteTopic general_user_note_pages() {
    // std::size takes the 3 from the array's type, not from a pointer, so the call has to stay
    // where the definition of the list is visible.
    return {general_list, std::size(general_list)};
}

// These pages are a topic of their own, and the missile and coilgun notes also print them first
// when the reader answers 'y' to their offer. An edit here therefore shows up in three places.
NoteTopic kinetic_weapon_note_pages() {
    return {kinetic_weapon_list, std::size(kinetic_weapon_list)};
}

// The offer of the general kinetic notes is no part of this topic, so the count is 2 whether or
// not the reader takes it up.
NoteTopic kinetic_missile_note_pages() {
    return {kinetic_missile_list, std::size(kinetic_missile_list)};
}

NoteTopic coilgun_note_pages() {
    return {coilgun_list, std::size(coilgun_list)};
}

}  // namespace space_warfare
