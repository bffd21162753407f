// Stand-in for the FireMonkey unit every generated unit names; generated
// units use nothing from it.
unit FMX.Types;

interface

implementation

end.
