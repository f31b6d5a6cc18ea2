export function MoviePage() {
  return <h1 className="page-title">Film</h1>;
}
