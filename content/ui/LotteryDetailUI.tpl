{
 "name": "LotteryDetailUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 64
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UISprite",
       "width": 1920,
       "height": 1080,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "CloseButton",
     "components": [
      {
       "type": "UISprite",
       "width": 50,
       "height": 50,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      420,
      220,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 30,
         "height": 30,
         "fontSize": 20,
         "text": "X"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "DescLabel",
   "components": [
    {
     "type": "UILabel",
     "width": 600,
     "height": 400,
     "fontSize": 22
    }
   ]
  }
 ]
}
