// Stand-in for the Delphi bridge unit of the same name: only what generated
// units use, so that the compile check can type-check them. File names are in
// lower case because Free Pascal looks unit files up that way.
unit Macapi.ObjectiveC;

interface

type
  IObjectiveC = interface(IInterface)
  end;

  IObjectiveCClass = interface(IInterface)
  end;

  ILocalObject = interface(IInterface)
    function GetObjectID: Pointer;
  end;

  // A Pascal object that Objective-C calls: the base of protocol delegates.
  TOCLocal = class(TInterfacedObject, ILocalObject, IObjectiveC)
  protected
    function GetObjectID: Pointer;
  end;

  TOCImport = class(TInterfacedObject)
  end;

  // The class object C and the instance interface T of an imported class.
  TOCGenericImport<C: IObjectiveCClass; T: IObjectiveC> = class(TOCImport)
  public
    class function Alloc: T;
    class function Create: T;
    class function Wrap(P: Pointer): T;
    class function OCClass: C;
  end;

implementation

function TOCLocal.GetObjectID: Pointer;
begin
  Result := nil;
end;

class function TOCGenericImport<C, T>.Alloc: T;
begin
  Result := Default(T);
end;

class function TOCGenericImport<C, T>.Create: T;
begin
  Result := Default(T);
end;

class function TOCGenericImport<C, T>.Wrap(P: Pointer): T;
begin
  Result := Default(T);
end;

class function TOCGenericImport<C, T>.OCClass: C;
begin
  Result := Default(C);
end;

end.
