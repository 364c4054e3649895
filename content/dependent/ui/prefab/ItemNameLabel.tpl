{
 "name": "ItemNameLabel",
 "components": [
  {
   "type": "UILabel",
   "width": 120,
   "height": 24,
   "fontSize": 18
  }
 ]
}
