export function HomePage() {
  return <h1 className="page-title">Anime</h1>;
}
