export function FavoritesPage() {
  return <h1 className="page-title">Favorit</h1>;
}
