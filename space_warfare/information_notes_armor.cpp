/*
 * Holds the text of the armour notes as a constant array of pages and hands it out as one topic.
 * The order of the array is the reading order: the model and its limits first, then the choice of
 * plate and void, then a walk through the generator's questions, which refers back to those ideas.
 * Each entry supplies only its text, so the other NotePage members keep their defaults. Line
 * breaks are part of the text, and a page ends with a blank line so that the pause prompt stands
 * apart from it.
 */
#include <iterator>

#include "space_warfare/information_notes_pages.h"

namespace space_warfare {

namespace {

// The notes on armour protection, which walk through the armour generator's questions.

const NotePage armor_list[] = {
    {
        "          Protection: antimissiles and secondary guns can be studied with \n"
        "     the weapon generators, and armour need not be too heavy for large \n"
        "     ships. \n\n"
        "          The armor protection generator models protection against \n"
        "     kinetic-kill impactors (coilguns, railguns, kinetic-kill missiles and \n"
        "     their fragments), against beam weapons, and against the heat pulse, \n"
        "     not the radiation, of nuclear weapons. \n\n"
        "          An option tests battleship-era heavy shells as a point of \n"
        "     comparison, with the US 16\"/50 (Iowa class) super-heavy shell as the \n"
        "     first test case. The results are good except at shallow angles, where \n"
        "     shells dig in and penetrate more; Thurlock corrects for this and \n"
        "     combines ballistics and penetration. \n\n",
    },
    {
        "          The model is about impact forces: to defeat an impactor, the \n"
        "     armour must stop it before it passes through. The deceleration, the \n"
        "     impactor's mass and its cross-section give the force, and 238,000 \n"
        "     pounds per square inch, derived from the armour penetration of the \n"
        "     16-inch shell, is the most that armour can absorb before it is \n"
        "     penetrated (no special alloys or composites are assumed). \n\n"
        "          Above a few km/sec an impactor vaporises itself and the surface \n"
        "     it strikes, and the explosion of hot, dense gas does the damage. \n"
        "     Hence the torpedo-defence scheme: a thin outer bursting plate to set \n"
        "     off the explosion, a void to let it expand and dissipate, and the \n"
        "     main layer to absorb and contain it. \n\n",
    },
    {
        "          The risk of this scheme is that a whole section of the inner \n"
        "     layer is stoved or dished in by the fireball of the impactor and of \n"
        "     the plate it hit (at low energies, a spray of droplets or fragments). \n"
        "     The generator computes the bracing mass that limits the stoving. The \n"
        "     fireball is partly, perhaps mostly, bursting-plate material. \n\n"
        "          Impact heat may weaken material that it does not melt; extra \n"
        "     thickness is added to absorb it. The temperatures of this generator \n"
        "     differ from those of the weapon generators, since they rest on \n"
        "     different assumptions; all of them are order-of-magnitude values. \n\n",
    },
    {
        "          The depth of the void strongly affects the armour needed behind \n"
        "     it: the deeper the void, the thinner and lighter the armour, except \n"
        "     against nuclear bursts, which act on the whole side of the ship (a \n"
        "     heavy plate even adds to the stoving force of a burst). \n\n"
        "          A void several metres deep is best where it is practical, but \n"
        "     not on a small hull: the larger plate area can outweigh the armour \n"
        "     saved, a deeper void enlarges the plate's target area so that more \n"
        "     shots hit it, and even an oblique hit drives the plate inward. \n\n",
    },
    {
        "          The best plate thickness is found by trying the expected \n"
        "     impactors or beam energies: a relatively thick plate against slow, \n"
        "     massive impactors (say 1 kg at 100 km/sec), a thin one against fast, \n"
        "     light impactors or beams, and a double bursting layer against both. \n\n"
        "          Impact force remains the main hazard (apart from neutron \n"
        "     radiation: see the nuclear notes of Kestrum). For beams and nuclear \n"
        "     heat pulses the energy is absorbed in a very thin surface layer that \n"
        "     vaporises and blows off, imploding the surface behind it; the shock \n"
        "     usually breaks more depth than the heat melts or weakens. \n\n",
    },
    {
        "          A warship's ordinary hull gives some protection, for instance a \n"
        "     double hull whose outer shell acts as a bursting plate. Veyrant's \n"
        "     minimum hull masses correspond to about 0.25 cm of steel for a hull \n"
        "     of 1000 tons total mass, 0.17 cm for 20 tons and 0.40 cm for 100,000 \n"
        "     tons (in practice a lighter, proportionally thicker material), \n"
        "     perhaps split into two layers separated by about 1/10 metre on a \n"
        "     small ship, up to a couple of metres on a very large one. \n\n"
        "          Hits that defeat the armour are not modelled: the generator \n"
        "     gives the least armour that stops an attack. A defeat would release \n"
        "     the energy of tens or hundreds of pounds of TNT inside the hull. \n\n",
    },
    {
        "          A walk through the generator: first the kind of attack, then the \n"
        "     weapon's characteristics. Particle beams are best entered as radiant \n"
        "     (laser-type) beams. \n\n"
        "          Kinetic impactors (except naval shells) are taken as spheres. \n"
        "     Real pellets are more likely to be rods, but leading a fast target \n"
        "     means that hits may come side-on, and fragments have random shapes. \n\n"
        "          The angle: for naval shells, the angle of fall; for space \n"
        "     weapons, the angle of impact, with 90 deg directly against the side \n"
        "     of the target; none for nuclear weapons, whose heat pulse strikes the \n"
        "     whole side. \n\n",
    },
    {
        "          Next, the thickness of the bursting plate, zero for none. The \n"
        "     generator does not test whether the plate alone defeats the attack \n"
        "     (compare with a run without a plate); since it assumes that the plate \n"
        "     disintegrates, its results are invalid when the plate would hold. \n"
        "     Naval shells get no plate option. \n\n"
        "          With a plate, the depth of the void follows, and the generator \n"
        "     gives the fireball's expansion and inward motion. \n\n",
    },
    {
        "          The main armour results: the radius of 1-cm armour that would \n"
        "     suffice if the impact were evenly spread, and the armour thickness \n"
        "     actually required. Without a plate that completes the analysis, apart \n"
        "     from the final heat check. \n\n"
        "          With a plate, or for a nuclear burst, whose impact spreads over \n"
        "     a wide area, the stoving-in force follows: the user gives how far the \n"
        "     armour may be stoved in, and the generator estimates the bracing mass \n"
        "     needed to hold it there. Then comes the final heat check. \n\n"
        "          That's it!  Be careful out there! \n\n",
    },
};

}  // namespace

// Returns a view of the array, not a copy: the pointer stays valid after the call because
// armor_list lives as long as the program. std::size takes the count from the array itself, so a
// page added to or removed from the list is picked up here without another change, and
// print_topic, which walks from 0 to count - 1, stays within bounds. It works only while
// armor_list is a true array; a plain pointer has no size to take.
NoteTopic armor_protection_note_pages() {
    return {armor_list, std::size(armor_list)};
}

}  // namespace space_warfare
