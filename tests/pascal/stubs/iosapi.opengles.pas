// Stand-in for the Delphi OpenGL ES unit.
unit iOSApi.OpenGLES;

interface

type
  GLenum = Cardinal;
  GLboolean = Byte;
  GLint = Integer;
  GLuint = Cardinal;
  GLsizei = Integer;
  GLfloat = Single;

implementation

end.
