// Stand-in for the Delphi runtime unit: the raw Objective-C types and the
// symbol prefix of external names.
unit Macapi.ObjCRuntime;

interface

const
  // Prefix of C symbol names in external declarations.
  _PU = '';

type
  id = Pointer;
  SEL = Pointer;
  Protocol = Pointer;
  PClass = Pointer;

implementation

end.
