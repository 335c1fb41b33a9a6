System.print("shapes runs")
var Sides = 4
var Secret = "shapes'"

import "units" for Units

class Square {
  construct new(side) { _side = side }
  area { Units.area(_side * _side) }
  static secret { Secret }
  static grow() { Sides = Sides + 1 }
}
