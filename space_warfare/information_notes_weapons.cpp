/*
 * Stores the pages on beam weapons, nuclear weapons and fire control as constant arrays, and gives
 * each topic out through a small function that pairs the array's address with its length. A caller
 * prints a topic in array order: for each page the runs of newlines set by blank_screens, then the
 * text, then the pause prompt. Except for the last beam page, the entries give the text alone and
 * take the other two members from the defaults in NotePage. The functions share no changing state
 * and depend on no order of calls.
 */
#include <iterator>

#include "space_warfare/information_notes_pages.h"

namespace space_warfare {

namespace {

// The notes on beam weapons, nuclear weapons in space and fire control.

const NotePage beam_list[] = {
    {
        "          Beam weapons are lasers and other directed-energy weapons; \n"
        "     plasma guns are strictly kinetic-impact weapons. Beams held on a \n"
        "     target for seconds are impractical between fast spacecraft, so \n"
        "     directed-energy weapons are likely to be pulse devices. \n\n"
        "          Like kinetic weapons, they put a great deal of energy on a small \n"
        "     area in microseconds or less. A surface layer a few microns deep is \n"
        "     heated so fast that it vaporises explosively and drives an implosion \n"
        "     of the material behind it. Transparent layers are not heated, but an \n"
        "     opaque layer behind them is; X-rays are absorbed deeper and heat less \n"
        "     intensely. The notes on kinetic weapons and on armor protection treat \n"
        "     damage and protection. \n\n",
    },
    {
        "          The program treats laser weapons only, and the relation of \n"
        "     wavelength, aperture ('muzzle diameter') and beam spread. Beams \n"
        "     spread gradually and weaken with range; a shorter wavelength and a \n"
        "     larger aperture both extend the range. Since a large aperture means a \n"
        "     bulkier device, short wavelengths (ultraviolet or beyond) are \n"
        "     preferable. \n\n"
        "          The shortest conventional lasers in common use work at about 150 \n"
        "     nanometres, about a third of the wavelength of visible blue light; \n"
        "     experimental far-ultraviolet and X-ray lasers reach perhaps 10 \n"
        "     nanometres or less. \n\n",
    },
    {
        "          The effective aperture is set by the optics: it may be smaller \n"
        "     than the laser cavity, or enlarged by telescope-like optics. The \n"
        "     computed focus and range are a theoretical optimum. \n\n"
        "          Beam energy is concentrated toward the centre of the beam: the \n"
        "     peak intensity is approximated by half the beam energy in half the \n"
        "     diameter. Use this rule when entering beams in the armor protection \n"
        "     generator, against a bursting layer or against the main armour. \n\n"
        "          Beams may also blind sensors at far lower power or longer range, \n"
        "     either burning them out or saturating them. \n\n",
    },
    {
        "          A walk through the beam weapon generator: the pulse energy in \n"
        "     megajoules and the pulses per second give the total power (laser \n"
        "     inefficiency is not considered). The wavelength in nanometres (1 \n"
        "     nanometre = 10 angstroms) and the effective aperture in centimetres \n"
        "     give the maximum range for a 1-metre spot, a measure of the maximum \n"
        "     effective damage range. \n\n"
        "          The target range then gives the beam diameter at the target, the \n"
        "     power density relative to sunlight at Earth's orbit above the \n"
        "     atmosphere, the estimated surface temperature of the target and, for \n"
        "     intense beams, the TNT equivalent. \n\n",
    },
    {
        "          The laser figures of these notes follow the standard textbook \n"
        "     literature on lasers and on the spread of optical beams; any errors \n"
        "     in applying it are the program's own. \n\n",
        "Type any key to continue: ",
        2,  // the credit stands a screen apart from the notes
    },
};

// The last page has to stay at index 3 and keep its closing line with the three newlines, because
// the tests compare its end character for character. Some figures depend on each other. Squaring
// the protection means that a shield letting through 1/10 lets through 1/100 at twice the
// thickness and 1/10,000 at four times. Ten doses of 50 rems make 500, which falls in the band of
// 400-1000 given as likely to kill, so a change to either figure must keep that warning true.
const NotePage nuclear_list[] = {
    {
        "          Little published information deals with nuclear bursts in deep \n"
        "     space, which differ from bursts in the atmosphere: the fireball and \n"
        "     the electromagnetic pulse come from the interaction with the air. \n\n"
        "          In space there is essentially no blast. The plasma debris \n"
        "     carries much energy but little mass and forms no shock wave. Strong \n"
        "     electric and magnetic fields arise, with uncertain effects. Neutrons \n"
        "     and gamma rays fly out freely, and neutron radiation can kill \n"
        "     unshielded people at great distances, 300 km for a 1-megaton burst, \n"
        "     far beyond the reach of the thermal pulse. \n\n",
    },
    {
        "          Up to 80 percent of the energy leaves as soft X-rays of 0.5-20 \n"
        "     keV. Materials absorb them quickly, but exposed surfaces heat in a \n"
        "     fraction of a microsecond, faster than the heat can spread or \n"
        "     radiate, so the heat pulse may be the main cause of damage: the outer \n"
        "     few microns vaporise and ablate explosively and buckle the material \n"
        "     behind, an implosion with effects like those of blast damage. \n\n"
        "          The generator estimates the maximum power surge, the surface \n"
        "     heating, the explosive power of the energy striking a surface and the \n"
        "     neutron radiation, and the shielding mass for a crew compartment, as \n"
        "     a thickness of heavy concrete with an iron admixture (there is no \n"
        "     light neutron shielding in prospect). \n\n",
    },
    {
        "          Water and some liquid gases (air, O2, CO2) shield about as well \n"
        "     per unit mass; reserve reaction mass could double as shielding if it \n"
        "     is not used in battle. Each doubling of the shield thickness squares \n"
        "     the protection. \n\n"
        "          Doses: below 100 rems there is no short-term effect (but a later \n"
        "     risk of cancer); 400-1000 rems are likely to kill within days or \n"
        "     weeks; 8000 rems bring immediate incapacitation and death. The \n"
        "     generator sizes the shielding to bring the neutron dose down to 50 \n"
        "     rems. Doses add up: ten 50-rem doses are fatal. \n\n",
    },
    {
        "          The warhead mass estimated from the yield is a guide to missile \n"
        "     design, with values for fully efficient deuterium burning and for \n"
        "     total conversion of matter (antimatter). Today's weapons are mostly \n"
        "     tamper and fittings, and any future warhead still needs structure. \n\n"
        "          The figures on nuclear weapons follow the standard published \n"
        "     literature on the effects of nuclear weapons. \n\n"
        "     However, mistakes are entirely my own! \n\n\n",
    },
};

// Later pages use terms set out in earlier ones, such as the one-way lag and the magnitude scale,
// so the order matters. The comparisons can be worked out: 20,000 yards is about 18.3 km, where
// one arc second spans about 9 cm, a pigeon, and 50 arc milliseconds about 4.4 mm, a fly. Five
// magnitudes are a factor of 100 in brightness, so the 15 between the full Moon at -12 and the Sun
// at -27 make 100 cubed, or a million.
const NotePage fire_control_list[] = {
    {
        "          The 'electronic battlefield' matters even more in space than on \n"
        "     Earth. Ships must be detected, identified and tracked; missiles must \n"
        "     get through electronic defences; unguided weapons such as lasers and \n"
        "     coilguns must be aimed; and countermeasures interfere with all of it. \n\n"
        "          The technical side of this is out of scope, but a few parameters \n"
        "     are computed: the apparent size of a target, the light lag in \n"
        "     tracking and aiming, and the brightness of the target's emissions. \n\n",
    },
    {
        "          Angular size falls with distance. The units are degrees, minutes \n"
        "     of arc (1/60 degree), arc seconds (1/60 minute) and arc milliseconds \n"
        "     (1/1000 arc second). The generator asks for the target's length (its \n"
        "     longest apparent dimension) and distance, and reports its angular \n"
        "     size. \n\n"
        "          References: a battleship at 20,000 yards is about 2/3 degree, or \n"
        "     40 minutes of arc; a jet fighter at 100 nautical miles (about 180 km) \n"
        "     about 30 arc seconds; Jupiter about 1 minute of arc. Telescopes track \n"
        "     to arc milliseconds. Hitting a target one arc second across is like \n"
        "     hitting a pigeon at 20,000 yards; one of 50 arc milliseconds, a fly \n"
        "     at 20,000 yards. \n\n",
    },
    {
        "          Light lag: the speed of light, 300,000 km/sec (186,000 \n"
        "     miles/sec), hardly matters on Earth. An ICBM at 7 km/sec tracked from \n"
        "     4000 km moves less than 100 metres during a radar echo. \n\n"
        "          At the Moon's distance, about 400,000 km, the one-way lag is \n"
        "     1.25 seconds, and a laser pulse takes another 1.25 seconds, 2.5 \n"
        "     seconds in all: long enough for a small, manoeuvrable fighter-type \n"
        "     craft to jink. \n\n",
    },
    {
        "          The generator reports the one-way lag; double it for a laser or \n"
        "     other photon weapon. \n\n"
        "          Emissions make targets easier to find. A high-specific-impulse \n"
        "     engine such as a fusion torch needs gigawatts (1000 megawatts), up to \n"
        "     thousands of gigawatts. Thrust comes from the motion of the exhaust, \n"
        "     and waste radiation will be kept to a minimum, but the detectable \n"
        "     output is still likely to be enormous. \n\n",
    },
    {
        "          Detectability is given as apparent bolometric magnitude (not \n"
        "     absolute magnitude): the energy detectable at the target distance, \n"
        "     whether visible or not. \n\n"
        "          A reference scale: magnitude runs opposite to brightness. Stars \n"
        "     of magnitude 0, such as Arcturus and Vega, are a hundred times \n"
        "     brighter than those of magnitude 5. Venus at its brightest is about \n"
        "     -5, the full Moon about -12 and the Sun -27. Magnitude 6 is the \n"
        "     naked-eye limit, about 10 the limit of binoculars, and about 23 the \n"
        "     limit of large telescopes before charge-coupled sensors. \n\n",
    },
    {
        "          Powerful engines are visible millions of kilometres away. Their \n"
        "     emissions are mostly ultraviolet (exhaust velocities up to about 100 \n"
        "     km/sec), X-rays (up to a few thousand km/sec) and gamma rays above \n"
        "     that, and they are hard to conceal: decoy flares would need much \n"
        "     fuel. \n\n"
        "          The generator gives a minimum estimate of the visible light, \n"
        "     often several magnitudes fainter than the total output. Waste heat \n"
        "     and the fluorescence of the exhaust could add visible light and form \n"
        "     a 'contrail' that points wherever the engine points, ahead of a \n"
        "     decelerating ship. \n\n",
    },
};

}  // namespace

// The fifth page spells out the pause prompt although it equals the default, because the members
// are set by position and blank_screens comes after pause. Its value of 2 puts 30 newlines before
// the credit instead of 15. With one run for each of the four pages before it and one after the
// last pause, the topic prints seven runs, or 105 newlines, besides its texts and prompts. A page
// added before the credit would move it from index 4, where the tests look for it.
NoteTopic beam_weapon_note_pages() {
    // The rule for peak intensity on the third page comes to twice the average: half the diameter
    // is a quarter of the area, and half the energy on a quarter of the area is 2 times the mean.
    return {beam_list, std::size(beam_list)};
}

// The array has static storage and its views point into string literals, so the returned pointer
// needs no release and stays valid until the program ends. The initializers are constant
// expressions, so the pages are ready even if a static object in another file asks for them during
// start-up.
NoteTopic nuclear_weapon_note_pages() {
    // The 4 comes from the array's type and follows the list by itself; the test table holds its
    // own 4 and must be changed along with it.
    return {nuclear_list, std::size(nuclear_list)};
}

// The lag on the third and fourth pages is distance over the speed of light: 300,000 km gives 1
// second. The light that shows the target needs that second to arrive and a laser pulse needs
// another to go back, 2 seconds in all, hence the advice to double the reported figure.
NoteTopic fire_control_note_pages() {
    // Nothing in the array marks its end, so a loop over the pages must stop at count; with 6
    // pages the highest valid index is 5.
    return {fire_control_list, std::size(fire_control_list)};
}

}  // namespace space_warfare
