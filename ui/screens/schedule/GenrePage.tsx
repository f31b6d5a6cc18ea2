export function GenrePage() {
  return <h1 className="page-title">Genre</h1>;
}
