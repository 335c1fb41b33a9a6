// A module runs once, has variables of its own, and may be part of a cycle.

var Secret = "main's"
import "modules/shapes" // expect: shapes runs
import "./modules/shapes" for Square,
  Sides as SideCount
System.print([Square.new(3).area, SideCount, Square.secret, Secret]) // expect: [9 cm2, 4, shapes', main's]

// An import copies the value.
Square.grow()
{
  import "modules/shapes" for Sides
  System.print([SideCount, Sides]) // expect: [4, 5]
}
